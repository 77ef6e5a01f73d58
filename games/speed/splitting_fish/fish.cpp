/*
 * Moves fish in two ways: PoleShy draws one to a resting place clear of the pole, worked out anew
 * in each frame, and FishDividerController sends one to a set place when a separator touches it.
 */
#include "games/speed/splitting_fish/fish.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr float kWorldUnitsPerSecond = 5;

}  // namespace

namespace splitting_fish {

Vec2 PoleShy::restingPlace() const {
  const Vec2 across = pole->up();
  const float aside = glm::dot(home, across);
  // With a clearance of 80, a home 30 to one side of the line is pushed 50 further, to 80; at -30
  // it goes to -80.
  return std::abs(aside) < clearance ? home + across * (std::copysign(clearance, aside) - aside) : home;
}

void PoleShy::onFrame() {
  node().anchoredPosition = moveTowards(node().anchoredPosition, restingPlace(), speed * deltaTime());
}

}  // namespace splitting_fish

void FishDividerController::onTriggerEnter(Collider& other) {
  const std::string& trigger = other.node().name;
  if (trigger == "SeparatorOrg") setOff(originalPos);
  if (trigger != "SeparatorUp" && trigger != "SeparatorDown") return;

  // A fish between places matches none of the three, so Up and Down leave its course alone.
  if (isAt(originalPos)) {
    setOff(trigger == "SeparatorUp" ? NewPosition1 : NewPosition2);
  } else if (isAt(NewPosition1)) {
    setOff(NewPosition2);
  } else if (isAt(NewPosition2)) {
    setOff(NewPosition1);
  }
}

void FishDividerController::setOff(Vec2 target) {
  movehere = target;
  _allowMove = true;
}

void FishDividerController::onFrame() {
  if (!_allowMove) return;
  node().setPosition(moveTowards(node().position(), movehere, kWorldUnitsPerSecond * deltaTime()));
  _allowMove = !isAt(movehere);
}
