#pragma once

#include "engine/engine.h"

/// One fish: swims to and fro, drifts up and down, and draws the food to it when it is tapped.
class FishController : public Component {
 public:
  /// Where fish swim, as anchored positions.
  static constexpr Rect kPond{{-250, -520}, {250, 200}};

  /// Shows the fish somewhere in the pond, going either way.
  void release();
  void btnFishFood();

  float Speed = 0;  ///< World units a second along its x axis while it goes left; so, below zero.
  Ref<Node> AnimLeft;
  Ref<Node> AnimRight;
  Ref<Node> imgTick;
  Ref<Node> imgCross;
  Ref<Node> imgMinus;

  bool _Fed = false;

  void onStart() override { drawDrift(); }
  void onFrame() override;

 private:
  void drawDrift();
  void steer();
  void face(bool left);
  void pullFood();
  void eat();

  bool _goingLeft = false;
  float PosY = 0;      ///< The drift, in world units a second.
  float Timer = 0;     ///< Until the next drift is drawn.
  Ref<Node> FishFood;  ///< On its way to this fish.
};
