/*
 * Solves the 3x3 board as one group; ten moves leave 2725 points.
 */
#include "tests/players/players.h"
#include "tests/players/sliding.h"

Outcome playNumberSequence(Player& player) {
  player.think(1.5);
  player.press("btn3x3");
  player.think(2);
  const int moves = sliding::solve(player, 3, {{1, 2, 3, 4, 5, 6, 7, 8}}, 0.5);
  return {moves, 3000 - 5 * moves * (moves + 1) / 2};
}
