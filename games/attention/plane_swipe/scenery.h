#pragma once

#include "engine/engine.h"

/// Lets the sun sink while the round is played, and fades sky and skyline from day (1) to dusk (2) to night (3).
class SunController : public Component {
 public:
  Ref<Node> BG1;  ///< Lies under the other two, and never fades.
  Ref<Node> BG2;
  Ref<Node> BG3;
  Ref<Node> Sun1;
  Ref<Node> Sun2;
  Ref<Node> Sun3;  ///< Put out at night.
  Ref<Node> Building1;
  Ref<Node> Building2;
  Ref<Node> Building3;
  float SunSpeed = 0;  ///< World units a second, upwards.

  void onFrame() override;
};

/// Lets a cloud drift, and brings it back on the right when it has left on the left.
class CloudMovement : public Component {
 public:
  static constexpr float kEdgeX = 600;

  float speed = 0;  ///< World units a second, to the right.

  void onStart() override { startingPos = node().anchoredPosition; }
  void onFrame() override;

 private:
  Vec2 startingPos{0, 0};
};
