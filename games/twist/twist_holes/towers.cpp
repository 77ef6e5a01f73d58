/*
 * Lets the player move rings by tapping towers, and glides each ring to where it belongs. A tap
 * changes the ring's parent and its _remove flag at once; the physics step then brings its
 * position after. The stack is simply the order of the tower's children, so no other list has to
 * be kept.
 */
#include "games/twist/twist_holes/towers.h"

#include "games/twist/twist_holes/twist_holes.h"

namespace {

constexpr float kLiftSpeed = 20;    ///< In world units.
constexpr float kStackSpeed = 100;  ///< In the tower's.

}  // namespace

std::vector<Node*> RingHolder::rings() const {
  const std::vector<Node*> children = node().children();
  return {children.begin() + kFirstRingChild, children.end()};
}

void RingHolder::take(Node& ring) {
  ring.attachTo(node());
  ring.get<RingController>()._remove = false;
}

void RingHolder::onPointerDown() {
  GameManager_TwistHoles& game = *GameManager_TwistHoles::Instance;
  if (!game.gameplay()) return;
  // With a ring in hand, a tap on any tower drops it, even on the one it came from.
  if (game.CurrentRing) {
    take(*std::exchange(game.CurrentRing, nullptr));
    game.CheckCompleted();
  } else if (const std::vector<Node*> stack = rings(); !stack.empty()) {
    game.CurrentRing = stack.back();
    auto& ring = game.CurrentRing->get<RingController>();
    ring.removePos = RemovePos;
    ring._remove = true;
    game.CurrentRing->detach();
  }
}

void RingController::show(bool shown) {
  for (Node* half : node().children()) half->get<Image>().setEnabled(shown);
}

void RingController::onPhysicsStep() {
  Node& ring = node();
  if (_remove) {
    ring.setPosition(moveTowards(ring.position(), removePos->position(), kLiftSpeed * deltaTime()));
  } else if (ring.parent()->tryGet<RingHolder>()) {
    // The third child after the stand and the mark would be place 2. For place 1 the height is
    // -0.5, the back's order 1 and the front's 4 + 1 + 1 = 6, with the peg at 4 between them.
    const int place = ring.siblingIndex() - RingHolder::kFirstRingChild;
    ring.setLocalPosition(
        moveTowards(ring.localPosition(), {0, RingHolder::kRingPos.at(place)}, kStackSpeed * deltaTime()));
    ring.child(0).sortingOrder = place;
    ring.child(1).sortingOrder = kPegOrder + 1 + place;
  }
}
