#pragma once

#include "engine/engine.h"
#include "games/attention/space_shapes/rules.h"
#include "shell/routing_keys.h"

class ShapesLevelSelect : public Component {
 public:
  void btnSelectLevel(int LevelID) {
    prefs().setInt(space_shapes::kChosenLevelKey, LevelID);
    scenes().load(space_shapes::kPlayScene);
  }

  void btnHome() { returnToCard("SpaceShapes", "Attention"); }
};

/// Hides a level's button while the level is locked. Its node is named like the level's key.
class btnCheckerShapes : public Component {
 public:
  void onStart() override {
    if (prefs().getInt(node().name) == 0) node().setActive(false);
  }
};
