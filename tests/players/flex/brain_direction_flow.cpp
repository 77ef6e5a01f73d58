#include "tests/players/players.h"
#include "tests/players/swiping.h"

Outcome playBrainDirectionFlow(Player& player) {
  int right = 0;
  player.waitFor("Bottle/Picture");
  for (player.think(); player.look().shows("TimerText"); player.think()) {
    const std::vector<Seen> before = player.look().all("Bottle/Picture");
    player.think(0.25);
    const View view = player.look();
    const std::vector<Seen> after = view.all("Bottle/Picture");
    if (!view.shows("TimerText") || view.text("TimerText") == "00:00") break;
    if (after.empty() || after.size() != before.size()) continue;

    // A bottle that jumped is not the one that was being watched.
    const Vec2 drift = after.back().centre() - before.back().centre();
    if (length(drift) > 60) continue;
    const bool green = after.back().sprite.ends_with("green_bottle");
    swipe(player, green ? angleOf({-drift.y, -drift.x}) : after.back().angle);
    ++right;
  }
  return {right, 100 * right};
}
