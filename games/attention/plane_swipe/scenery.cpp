/*
 * Runs the sky from one quantity, the height of the sun, which sinks only while the round is
 * played. The band that the height falls in decides which pictures fade in and which fade out,
 * over one second at full range. Fades and clouds do not ask whether play is on.
 */
#include "games/attention/plane_swipe/scenery.h"

#include <algorithm>

#include "games/attention/plane_swipe/plane_swipe.h"

namespace {

// Heights of the sun.
constexpr float kDuskBelow = -200;
constexpr float kNightBelow = -550;
// Must stay below kNightBelow, or the sun would halt before night could begin.
constexpr float kLowest = -600;

void fadeIn(std::initializer_list<Ref<Node>> nodes) {
  for (const Ref<Node>& node : nodes) node->alpha = std::min(1.0f, node->alpha + deltaTime());
}

void fadeOut(std::initializer_list<Ref<Node>> nodes) {
  for (const Ref<Node>& node : nodes) node->alpha = std::max(0.0f, node->alpha - deltaTime());
}

}  // namespace

void SunController::onFrame() {
  const float y = node().anchoredPosition.y;
  if (y < kNightBelow) {
    // The dusk sky is not faded out: night covers it, and it is switched off once that is opaque.
    fadeIn({BG3, Building3});
    fadeOut({Sun2, Building2});
    Sun3->alpha = 0;
  } else if (y < kDuskBelow) {
    fadeIn({BG2, Sun2, Building2});
    fadeOut({Sun1, Building1});
  }
  // A sky that the next one covers would only cost drawing time.
  BG1->get<Image>().setEnabled(BG2->alpha < 1);
  BG2->get<Image>().setEnabled(BG3->alpha < 1);

  if (GameManager_ArrowSwipe::instance->gameplay() && y > kLowest) node().moveAlongOwnAxes({0, SunSpeed * deltaTime()});
}

void CloudMovement::onFrame() {
  if (node().anchoredPosition.x < -kEdgeX) {
    node().anchoredPosition = {kEdgeX, startingPos.y};
  } else {
    node().moveAlongOwnAxes({speed * deltaTime(), 0});
  }
}
