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

void FishController::release() {
  node().anchoredPosition = Vec2{rng().whole(-200, 199), rng().whole(-500, 189)};
  face(rng().coin());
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
