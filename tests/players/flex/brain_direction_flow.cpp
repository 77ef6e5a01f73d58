#include "tests/players/players.h"
#include "tests/players/swiping.h"

namespace {

/// How far a bottle drifts between two looks, at most.
constexpr float kMostDrift = 60;

}  // namespace

Outcome playBrainDirectionFlow(Player& player) {
  int right = 0;
  player.waitFor("Bottle/Picture");
  for (player.think(); player.look().shows("TimerText"); player.think()) {
    const std::vector<Seen> before = player.look().all("Bottle/Picture");
    player.think(0.25);
    const View view = player.look();
    if (!view.shows("TimerText") || view.text("TimerText") == "00:00") break;

    // Follow one bottle that was seen both times; they all move and point alike.
    std::optional<std::pair<Seen, Vec2>> watched;
    for (const Seen& bottle : view.all("Bottle/Picture")) {
      for (const Seen& earlier : before) {
        const Vec2 drift = bottle.centre() - earlier.centre();
        if (length(drift) <= kMostDrift && length(drift) > 0) watched = {bottle, drift};
      }
    }
    if (!watched) continue;
    const auto& [bottle, drift] = *watched;
    const bool green = bottle.sprite.ends_with("green_bottle");
    swipe(player, green ? angleOf({-drift.y, -drift.x}) : bottle.angle);
    ++right;
  }
  return {right, 100 * right};
}
