/*
 * Plays trials until a closing panel shows: it notes the lit tiles, waits for them to turn back
 * and then taps their places.
 */
#include "tests/players/memory/memory_players.h"

std::vector<Vec2> watchTiles(Player& player) {
  // Takes a fresh look at each call, so the same test can wait for the tiles to light and to go
  // dark.
  const auto lit = [&] { return player.look().where([](const Seen& seen) { return seen.sprite.ends_with("_lit"); }); };
  player.think(3);
  player.waitUntil([&] { return !lit().empty(); }, "the lit tiles");
  player.think(1);
  std::vector<Vec2> places;
  for (const Seen& tile : lit()) places.push_back(tile.centre());
  player.think(0.8);
  player.waitUntil([&] { return lit().empty(); }, "the tiles to turn back");
  player.think();
  return places;
}

Outcome playMemoryMatrix(Player& player) {
  int tiles = 0;
  int points = 0;
  while (!Player::roundIsOver(player.look())) {
    const std::vector<Vec2> places = watchTiles(player);
    for (const Vec2& place : places) {
      player.think(0.3);
      player.tap(place);
    }
    tiles = static_cast<int>(places.size());
    points += 350 * tiles;
    player.think(2.8);
  }
  // One more than the last trial had: after a final trial of 6 tiles this gives 7.
  return {tiles + 1, points};
}
