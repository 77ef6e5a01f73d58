/*
 * Follows the ball frame by frame, notes the hoops it passes and taps them in that order; the
 * ninth route starts at its last hoop.
 */
#include "tests/players/memory/memory_players.h"

std::vector<Vec2> watchRoute(Player& player) {
  std::vector<Vec2> route;
  player.waitFor("Ball/Picture");
  for (View view = player.look(); view.shows("Ball/Picture"); player.frame(), view = player.look()) {
    for (const Seen& hoop : view.all("Hoop/Board")) {
      const bool inIt = distance(view.get("Ball/Picture").centre(), hoop.centre()) < 60;
      // Successive frames in one hoop add it once, while a later return to it adds it again.
      if (inIt && (route.empty() || route.back() != hoop.centre())) route.push_back(hoop.centre());
    }
  }
  return route;
}

// Keeps up for eight routes, and then starts at the wrong end.
Outcome playMemoryPath(Player& player) {
  int right = 0;
  for (int level = 1; level <= 8; ++level) {
    for (const Vec2& hoop : watchRoute(player)) {
      player.think(0.4);
      player.tap(hoop);
      ++right;
    }
  }
  player.tap(watchRoute(player).back());
  return {right, 50 * right};
}
