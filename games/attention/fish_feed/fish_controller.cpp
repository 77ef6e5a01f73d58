#include "games/attention/fish_feed/fish_controller.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "games/attention/fish_feed/fish_feed.h"

namespace {

constexpr float kFastestDrift = 0.5f;
constexpr float kSlowestReturn = 0.1f;
constexpr float kDriftSeconds = 3;

constexpr float kFoodSpeed = 5;
constexpr float kBiteDistance = 0.2f;
constexpr float kSmallestFood = 0.1f;

/// Where a fish is on its way to and fro, from the left turn: there and back again is one lap.
float lapPlace(const FishStart& start) {
  const float turn = FishController::kPond.min.x;
  return start.left ? 2 * FishController::kPond.size().x - (start.at.x - turn) : start.at.x - turn;
}

/// How likely two fish that start `gap` apart in height are to lie on one another when they meet `after` seconds
/// later. Each fish draws a fresh drift every few seconds, so their parting spreads like a random walk.
float crowdingWhenMeeting(float gap, float after, float drift) {
  constexpr float kNear = 24;  // About half a fish's height.
  const float draws = std::floor(after / kDriftSeconds);
  const float sinceDraw = after - draws * kDriftSeconds;
  // Two uniform drifts in ±drift part at a spread of 2 drift / √6.
  const float walk =
      2 * drift / std::sqrt(6.0f) * std::sqrt(draws * kDriftSeconds * kDriftSeconds + sinceDraw * sinceDraw);
  const float spread = std::hypot(walk, kNear);
  return std::exp(-gap * gap / (2 * spread * spread)) / spread;
}

/// Deals the pond's heights, one step apart, so that fish that meet soon meet far apart: from a few drawn orders, each
/// bettered by swaps until none helps, it keeps the safest.
void dealHeights(std::vector<FishStart>& starts, Random& random, float pace, float drift) {
  // Two fish pass each other whenever their places on the lap add up to whole laps. The risk of their lying on one
  // another then, for each number of steps between their heights, over the first seconds, in which a pond is played.
  constexpr float kLookAhead = 15;
  constexpr int kDeals = 4;
  const int fish = static_cast<int>(starts.size());
  const float lap = 2 * FishController::kPond.size().x;
  const float step = (FishController::kStarts.size().y + 1) / static_cast<float>(fish);
  const std::size_t count = starts.size();
  std::vector<float> risk(count * count * count);
  auto riskOf = [&](int one, int other, int steps) -> float& {
    const auto low = static_cast<std::size_t>(std::min(one, other));
    const auto high = static_cast<std::size_t>(std::max(one, other));
    return risk[(low * count + high) * count + static_cast<std::size_t>(steps)];
  };
  for (int one = 0; one < fish; ++one) {
    for (int other = one + 1; other < fish; ++other) {
      // A pair that has only just passed still lies on one another, so it counts as meeting now.
      const float justPassed = 0.1f * lap;
      const float toMeet = std::fmod(3 * lap - lapPlace(starts[one]) - lapPlace(starts[other]) + justPassed, lap);
      for (int steps = 1; steps < fish; ++steps) {
        for (float after = std::max(0.0f, toMeet - justPassed) / (2 * pace); after < kLookAhead;
             after += lap / (2 * pace)) {
          riskOf(one, other, steps) += crowdingWhenMeeting(static_cast<float>(steps) * step, after, drift);
        }
      }
    }
  }
  auto riskOfAll = [&](const std::vector<int>& heights) {
    float sum = 0;
    for (int one = 0; one < fish; ++one) {
      for (int other = one + 1; other < fish; ++other) {
        sum += riskOf(one, other, std::abs(heights[one] - heights[other]));
      }
    }
    return sum;
  };

  std::vector<int> best;
  float leastRisk = 0;
  for (int deal = 0; deal < kDeals; ++deal) {
    std::vector<int> heights = random.order(fish);
    float least = riskOfAll(heights);
    for (bool better = true; better;) {
      better = false;
      for (int one = 0; one < fish; ++one) {
        for (int other = one + 1; other < fish; ++other) {
          std::swap(heights[one], heights[other]);
          if (const float now = riskOfAll(heights); now < least) {
            least = now;
            better = true;
          } else {
            std::swap(heights[one], heights[other]);
          }
        }
      }
    }
    if (best.empty() || least < leastRisk) {
      best = heights;
      leastRisk = least;
    }
  }
  for (int one = 0; one < fish; ++one) {
    starts[one].at.y = FishController::kStarts.min.y + std::floor((static_cast<float>(best[one]) + 0.5f) * step);
  }
}

}  // namespace

std::vector<FishStart> FishController::startingPlaces(int fish, Random& random, float pace, float drift) {
  // The starts' stretch of the way, there and back again.
  const int across = static_cast<int>(kStarts.size().x) + 1;
  const int first = random.whole(0, 2 * across - 1);
  std::vector<FishStart> starts;
  for (int one = 0; one < fish; ++one) {
    const int along = (first + one * 2 * across / fish) % (2 * across);
    const bool left = along >= across;
    starts.push_back({{kStarts.min.x + static_cast<float>(left ? 2 * across - 1 - along : along), 0}, left});
  }
  dealHeights(starts, random, pace, drift);
  return starts;
}

Vec2 FishController::topSpeeds() const { return Vec2{std::abs(Speed), kFastestDrift} / node().parent()->worldScale(); }

void FishController::release(const FishStart& start) {
  node().anchoredPosition = start.at;
  face(start.left);
  node().setActive(true);
}

void FishController::btnFishFood() {
  if (!FishFood) FishFood = GameManager_FishFeeding::instance->takeFood();
}

void FishController::onFrame() {
  steer();
  if (FishFood) pullFood();
  node().moveAlongOwnAxes(Vec2{_goingLeft ? Speed : -Speed, PosY} * deltaTime());
}

void FishController::drawDrift() {
  PosY = rng().real(-kFastestDrift, kFastestDrift);
  Timer = kDriftSeconds;
}

void FishController::steer() {
  const Vec2 at = node().anchoredPosition;
  if (at.x < kPond.min.x || at.x > kPond.max.x) face(at.x > kPond.max.x);

  if (at.y > kPond.min.y && at.y < kPond.max.y) {
    Timer -= deltaTime();
    if (Timer <= 0) drawDrift();
  } else {
    // Always inwards: a drift that merely changed its sign would tremble at the edge.
    PosY = std::copysign(std::max(std::abs(PosY), kSlowestReturn), kPond.centre().y - at.y);
  }
}

void FishController::face(bool left) {
  _goingLeft = left;
  AnimLeft->setActive(left);
  AnimRight->setActive(!left);
}

void FishController::pullFood() {
  FishFood->setPosition(moveTowards(FishFood->position(), node().position(), kFoodSpeed * deltaTime()));
  const float gap = distance(FishFood->position(), node().position());
  if (gap <= kBiteDistance) return eat();
  FishFood->scale = Vec2(std::max(kSmallestFood, FishFood->scale.x - deltaTime() / gap));
}

void FishController::eat() {
  std::exchange(FishFood, nullptr)->destroy();
  const bool firstHelping = !std::exchange(_Fed, true);
  (firstHelping ? imgTick : imgCross)->setActive(true);
  node().get<Animator>().setEnabled(true);
  GameManager_FishFeeding::instance->useRation(firstHelping);
}
