#pragma once

#include "tests/players/player.h"

/// How a player reads and solves a square sliding puzzle, whose tiles lie in a "Well" and each show a "Number".
namespace sliding {

/// The numbers row by row from the top left; 0 is the gap.
using Board = std::vector<int>;

Board readBoard(const View& view, int side);
void tapCell(Player& player, int side, int index);
/// Brings the tiles home a group at a time, each by the fewest moves that leave the earlier groups alone.
/// Returns the number of moves.
int solve(Player& player, int side, const std::vector<std::vector<int>>& groups, double secondsPerMove);

}  // namespace sliding
