/*
 * Pushes a fish while the bar touches its zone, with the marker hidden, and brings the marker back
 * on exit or after a delay.
 */
#include "games/legacy/divide_the_fish/guard_zones.h"

#include "games/legacy/delays.h"
#include "games/legacy/divide_the_fish/divide_the_fish.h"

namespace divide_the_fish {
namespace {

constexpr float kWorldUnitsPerSecond = 520;
constexpr float kMarkerSeconds = 0.2f;

}  // namespace

void GuardZone::onTriggerStay(Collider& other) {
  if (other.node().tag != kBarTag) return;
  // Scaled by the frame's time: direction -1 and a 0.02 s frame give -10.4 units.
  Fish->moveAlongOwnAxes({direction_ * kWorldUnitsPerSecond * deltaTime(), 0});
  marker().setActive(false);
  callLater(&GuardZone::ComeRight, kMarkerSeconds);
  touched() = true;
}

void GuardZone::onTriggerExit(Collider& other) {
  if (other.node().tag == kBarTag) marker().setActive(true);
}

void GuardZone::onFrame() {
  if (touched()) legacy::callLaterEachFrame(*this, &GuardZone::ComeRight, kMarkerSeconds);
}

void GuardZone::ComeRight() {
  marker().setActive(true);
  // Until this is cleared, onFrame keeps scheduling further calls.
  touched() = false;
}

}  // namespace divide_the_fish
