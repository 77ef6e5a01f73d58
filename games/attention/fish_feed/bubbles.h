#pragma once

#include <vector>

#include "engine/engine.h"

/// Lets a bubble rise, and removes it at the surface.
class BubbleManager : public Component {
 public:
  static constexpr float kSurfaceY = 600;

  float MoveSpeed = 0;  ///< World units a second.

  void onFrame() override;
};

/// Makes bubbles at an even pace, of all sizes and speeds.
class BubbleGenerator : public Component {
 public:
  Ref<Node> WaterParent;
  Template BubblePrefab;  ///< Has a `BubbleManager`.
  std::vector<Ref<Node>> BubblePositions;
  float GenerateTimer = 1;  ///< Seconds between bubbles.

  void onStart() override { TempGenTime = GenerateTimer; }
  void onFrame() override;

 private:
  float TempGenTime = 0;
};
