/*
 * Helpers for games of single picks: they find what a fresh press hit, hand out raised flags one
 * at a time and place the marks for right and wrong.
 */
#include "games/legacy/pick_once.h"

#include <algorithm>

namespace legacy {

bool pressedOnScene() { return input().pointerWentDown() && !input().pressWasOnUi(); }

std::string pressedTag() {
  if (!pressedOnScene()) return "";
  const Ref<Collider> hit = colliderAt(input().pointerInWorld());
  return hit ? hit->node().tag : "";
}

// Other raised flags stay up for later calls; with none raised the result is empty.
std::optional<int> takeFirstRaised(std::span<bool> flags) {
  const auto raised = std::ranges::find(flags, true);
  if (raised == flags.end()) return std::nullopt;
  *raised = false;
  return static_cast<int>(raised - flags.begin());
}

void PickJudge::moveMarks() {
  if (!input().pointerHeld()) return;
  const Vec2 from = node().position();
  // A moveSpeed of 0.5 puts the marks halfway to the pointer, while the default of 100 is clamped
  // to 1.
  const Vec2 place = from + (input().pointerInWorld() - from) * std::clamp(moveSpeed, 0.0f, 1.0f);
  Tick->setPosition(place);
  Wrong->setPosition(place);
}

void PickJudge::showTick() {
  Tick->setActive(false);
  Tick->setActive(true);
  callLater(&PickJudge::OnTick, kMarkSeconds);
}

void PickJudge::showWrong() {
  Wrong->setActive(true);
  Tick->setActive(false);
}

}  // namespace legacy
