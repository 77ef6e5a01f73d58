/*
 * Turns the pole under a drag while the manager allows it, forwards taps to the manager's check,
 * and gathers tagged nodes that enter a trigger area, each once.
 */
#include "games/speed/splitting_fish/pole.h"

#include <algorithm>

#include "games/speed/splitting_fish/splitting_fish.h"

void SeparatorController::onPointerDrag() {
  if (!GameManager_FishDivider::instance->poleTurns()) return;
  node().setWorldAngle(angleOf(input().pointerInWorld() - node().position()) + offset);
}

void btnCheckResult::onPointerClick() { GameManager_FishDivider::instance->btnChecker(); }

void ResultChecker_FishDivide::onTriggerEnter(Collider& other) {
  const Ref<Node> fish = other.node();
  if (fish->tag == kFishTag && std::ranges::find(Fishs, fish) == Fishs.end()) Fishs.push_back(fish);
}
