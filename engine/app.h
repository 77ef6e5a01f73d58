#pragma once

#include <cstdint>
#include <string>

#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/preferences.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tree.h"
#include "engine/services/services.h"

/// One run of a program: the tree, the systems that work on it, and the order of a frame. There is one at a time;
/// game code reaches its parts through `prefs()`, `scenes()`, `rng()`, `input()` and their like.
class App {
 public:
  App(const Services& outside, SceneList sceneList, std::uint64_t seed);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  void frame();
  /// What the stage shows now.
  DrawList drawList();

  Services services;
  Clock clock;
  Random random;
  Preferences preferences;
  Input input;
  PointerRouter pointerRouter;
  Physics physics;
  Scenes scenes;
  Tree tree;
  Scheduler scheduler;
  /// Labels that were asked for in this frame alone.
  std::vector<DrawItem> immediateLabels;

 private:
  void commitPreferences();

  double nextCommit_ = 0;
};

App& app();
