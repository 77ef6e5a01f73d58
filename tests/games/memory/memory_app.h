#pragma once

#include <map>

#include "tests/players/memory/memory_players.h"
#include "tests/support/test_app.h"

/// The app just inside a Memory game, with these values saved from before.
class MemoryApp : public TestApp {
 public:
  using Values = std::map<std::string, int>;

  explicit MemoryApp(std::string_view game, const Values& saved = {}) : TestApp({.interstitials = false}) {
    store(saved);
    openGame(game);
  }

  static void store(const Values& values) {
    for (const auto& [key, value] : values) prefs().setInt(key, value);
  }

  /// Loads the scene anew, as if the run had got to these values.
  void skipTo(const Values& values) {
    store(values);
    load(scene());
  }

  std::string text(std::string_view label) { return look().text(label); }
};
