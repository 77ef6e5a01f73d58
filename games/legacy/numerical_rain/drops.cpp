/*
 * Draws a drop's numbers and speed, lets it fall and hides it once it is answered or sinks. Its
 * burst child then destroys an answered drop, a delayed EndDrop a sunk one.
 */
#include "games/legacy/numerical_rain/drops.h"

namespace numerical_rain {
namespace {

constexpr float kSinkSeconds = 0.3f;

}  // namespace

void Drop::onStart() {
  a1 = rng().whole(ranges_.leastA, ranges_.mostA);
  // Starts at 1, so with SubtractionDrop's bounds the smallest result is 6 - 4 = 2.
  b1 = rng().whole(1, ranges_.mostB);
  speed = rng().real(ranges_.leastSpeed, ranges_.mostSpeed);
  a->show(a1);
  b->show(b1);
}

void Drop::onFrame() {
  if (isAnswered()) {
    hide();
    Burstimg->setActive(true);
  }
  node().setPosition(node().position() - Vec2{0, speed * deltaTime()});
}

void Drop::onTriggerEnter(Collider& other) {
  if (other.node().tag != kWaterTag) return;
  hide();
  callLater(&Drop::EndDrop, kSinkSeconds);
}

void Drop::hide() {
  node().get<Image>().setEnabled(false);
  for (const Ref<Text>& label : {sign, a, b}) label->node().setActive(false);
}

}  // namespace numerical_rain
