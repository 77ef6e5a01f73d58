#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/players/player.h"

/// A walk from a cold start through some of the screens.
struct Visit {
  std::string name;
  std::string program;
  /// Calls `notice` at sights that differ from the last in content only, such as a carousel's pages.
  std::function<void(Player&, const std::function<void()>& notice)> walk;
  /// It plays one game or older project, whose moments an onlooker has to pick for themselves.
  bool isGame = false;
};

/// Between them they come by every screen: the menu's, each game's and each older project's.
std::vector<Visit> allVisits();
