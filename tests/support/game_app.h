#pragma once

#include "shell/catalog.h"
#include "tests/support/test_app.h"

/// The live app, at the start of a round of one game of a category scene.
class GameApp : public TestApp {
 public:
  explicit GameApp(std::string_view game, std::uint64_t seed = 1) : TestApp({.seed = seed, .interstitials = false}) {
    const catalog::Game& entry = catalog::game(game);
    waitFor("btnSelect");
    prefs().setInt("SubLevel", entry.subLevel);
    load("Level" + std::to_string(catalog::categories()[catalog::pageOf(entry.category).value_or(0)].sceneNumber));
  }

  void waitOutCounter() { wait(2.5); }
};
