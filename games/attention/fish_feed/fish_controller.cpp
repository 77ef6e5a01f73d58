#include "games/attention/fish_feed/fish_controller.h"

#include <algorithm>
#include <cmath>

#include "games/attention/fish_feed/fish_feed.h"

namespace {

constexpr float kFastestDrift = 0.5f;
constexpr float kSlowestReturn = 0.1f;
constexpr float kDriftSeconds = 3;

constexpr float kFoodSpeed = 5;
constexpr float kBiteDistance = 0.2f;
constexpr float kSmallestFood = 0.1f;

}  // namespace

std::vector<FishStart> FishController::startingPlaces(int fish, Random& random) {
  // The starts' stretch of the way, there and back again.
  const int across = static_cast<int>(kStarts.size().x) + 1;
  const int highest = static_cast<int>(kStarts.size().y) + 1;
  const int first = random.whole(0, 2 * across - 1);
  const std::vector<int> heights = random.order(fish);
  std::vector<FishStart> starts;
  for (int one = 0; one < fish; ++one) {
    const int along = (first + one * 2 * across / fish) % (2 * across);
    const bool left = along >= across;
    const int bottom = heights[one] * highest / fish;
    const int top = (heights[one] + 1) * highest / fish - 1;
    starts.push_back({{kStarts.min.x + static_cast<float>(left ? 2 * across - 1 - along : along),
                       kStarts.min.y + static_cast<float>(random.whole(bottom, top))},
                      left});
  }
  return starts;
}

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
