#pragma once

#include "engine/engine.h"

namespace legacy {

/// Puts things of a set at random places of an area, under the object tagged "Canvas".
class GoodieSpawner : public Component {
 public:
  std::vector<Template> theGoodies;
  // In world units.
  float xMin = 0;
  float xMax = 0;
  float yMin = 0;
  float yMax = 0;

 protected:
  void spawnGoodie() {
    const Vec2 place{rng().real(xMin, xMax), rng().real(yMin, yMax)};
    instantiate(rng().pick(theGoodies), *findTagged("Canvas")).setPosition(place);
  }
};

/// Puts one there every so many seconds.
class TimedSpawner : public GoodieSpawner {
 public:
  float theCountdown = 10;
  float waitingForNextSpawn = 10;

  void onFrame() override {
    theCountdown -= deltaTime();
    if (theCountdown > 0) return;
    spawnGoodie();
    theCountdown = waitingForNextSpawn;
  }
};

}  // namespace legacy
