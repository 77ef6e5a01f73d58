/*
 * Notes where the lit tiles are, taps those places once recall begins, and goes on through seven
 * levels to the menu.
 */
#include "tests/players/legacy/moves.h"
#include "tests/players/monkey.h"

using namespace legacy_moves;

std::vector<Vec2> legacy_moves::watchTiles(Player& player) {
  player.waitFor("Tile/Face");
  player.think();
  std::vector<Vec2> lit;
  // The places must be read before the wait for "Recall", while the faces are known to show.
  for (const Seen& face : player.look().all("Tile/Face")) lit.push_back(face.centre());
  player.waitFor("Recall");
  player.think();
  return lit;
}

void playRemindMatrix(Player& player) {
  constexpr int kLevels = 7;
  enter(player);
  int tiles = 0;
  for (int level = 1; level <= kLevels; ++level) {
    // The score runs on across levels: after 3 and then 4 tiles it must show 700.
    expectNumber(player, "ScoreText", 100 * tiles);
    for (const Vec2& tile : watchTiles(player)) {
      player.tap(tile);
      player.think();
      ++tiles;
    }
    player.waitFor("Tick/Mark", 1);
    waitForLoad(player);
  }
  player.waitUntil([&] { return isAtMenu(player); }, "the menu", 1);
}
