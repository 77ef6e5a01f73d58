#include "tests/players/players.h"

// Smashes the insect nearest to the cake, a little more than twice a second, until they come faster than that.
Outcome playObjSmasher(Player& player) {
  int smashed = 0;
  player.waitFor("StartingCounter/Number3");
  for (View view = player.look(); view.shows("ScoreText"); view = player.look()) {
    const Vec2 cake =
        view.where([](const Seen& seen) { return seen.sprite.find("cake") != std::string::npos; })[0].centre();
    const Rect inSight = Rect::around(kStageSize / 2.0f, kStageSize - Vec2{160, 420});
    std::optional<Vec2> nearest;
    for (const Seen& insect : view.all("Insect")) {
      const Vec2 at = insect.centre();
      if (inSight.contains(at) && (!nearest || distance(at, cake) < distance(*nearest, cake))) nearest = at;
    }
    if (nearest) {
      player.tap(*nearest);
      ++smashed;
    }
    player.think(nearest ? 0.4 : 0.2);
  }
  return {smashed, 50 * smashed};
}
