/*
 * Fits the shared sliding solver to this puzzle's board, and plays from the opening through the
 * solving to the win panel.
 */
#include "tests/players/legacy/sliding_puzzle.h"

#include <algorithm>

#include "tests/players/sliding.h"

namespace sliding_puzzle {

void openBoard(Player& player) {
  player.think();
  if (player.look().canTap("btnPlay")) player.press("btnPlay");
  player.think(2);
  player.press("btnSkip");
  player.think();
}

Numbers readBoard(const View& view) {
  Numbers numbers{};
  std::ranges::copy(sliding::readBoard(view, kSide), numbers.begin());
  return numbers;
}

void tapCell(Player& player, int index) { sliding::tapCell(player, kSide, index); }

void solve(Player& player) {
  // The groups are placed in this order: 9 and 13 are the left ends of the lower rows, and the
  // last five tiles are left as one group.
  sliding::solve(player, kSide, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 13}, {10, 11, 12, 14, 15}}, 0.3);
}

}  // namespace sliding_puzzle

void playSlidingPuzzle(Player& player) {
  sliding_puzzle::openBoard(player);
  sliding_puzzle::solve(player);
  player.waitFor("WinPanel", 1);
  player.think(1.5);
  player.closeAd();
}
