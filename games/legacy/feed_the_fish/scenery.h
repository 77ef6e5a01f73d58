#pragma once

#include "games/legacy/goodies.h"

/// Sends a passer-by through the water now and then.
class SpawnFish : public legacy::TimedSpawner {};

/// Swims to its own left, in world units a second.
class MoveFishBg : public Component {
 public:
  float speed = 0;

  void onFrame() override { node().moveAlongOwnAxes({-speed * deltaTime(), 0}); }
};

/// Swims to its own right.
class MoveFishBg1 : public MoveFishBg {
 public:
  void onFrame() override { node().moveAlongOwnAxes({speed * deltaTime(), 0}); }
};
