/*
 * Works out where a ball would leave the grid, by stepping from the launcher cell by cell and
 * turning at the mirrors. The mirrors are looked for before the launcher, and their places are
 * kept for the tracing, while the cells come from the launcher's look.
 */
#include <algorithm>

#include "tests/players/memory/memory_players.h"

namespace {

std::vector<Seen> showing(const View& view, std::string_view picture) {
  return view.where(
      [&](const Seen& seen) { return seen.sprite.starts_with("games/mirror_ball/" + std::string(picture)); });
}

const Seen* at(const std::vector<Seen>& things, Vec2 place) {
  const auto found =
      std::ranges::find_if(things, [&](const Seen& seen) { return distance(seen.centre(), place) < 20; });
  return found == things.end() ? nullptr : &*found;
}

View waitToSee(Player& player, std::string_view picture) {
  constexpr double kGlance = 0.5;
  // After 20 empty glances it returns the view all the same, so the caller may still find nothing
  // in it.
  for (int glances = 0; glances < 20 && showing(player.look(), picture).empty(); ++glances) player.think(kGlance);
  player.think();
  return player.look();
}

}  // namespace

Vec2 traceBall(Player& player) {
  const std::vector<Seen> mirrors = showing(waitToSee(player, "mirror"), "mirror");
  const View view = waitToSee(player, "launcher");
  const std::vector<Seen> cells = view.all("Cell");
  const Seen launcher = showing(view, "launcher").at(0);

  // The stage's y axis points down.
  Vec2 step = rotated({0, -distance(cells.at(0).centre(), cells.at(1).centre())}, -launcher.angle);
  Vec2 place = launcher.centre() + step;
  for (; at(cells, place); place += step) {
    if (const Seen* mirror = at(mirrors, place)) {
      // Swapping the two parts makes a right-angled turn, and a rising mirror also negates them: a
      // step to the right, {80, 0}, becomes one upwards, {0, -80}.
      step = Vec2{step.y, step.x} * (mirror->sprite.ends_with("rising") ? -1.0f : 1.0f);
    }
  }
  return place;
}

Outcome playMirrorBall(Player& player) {
  int right = 0;
  while (!Player::roundIsOver(player.look())) {
    const Vec2 exit = traceBall(player);
    player.think();
    player.tap(exit);
    player.think();
    player.waitFor("Tick");
    ++right;
    player.think(2.3);
  }
  return {right / 2 + 1};
}
