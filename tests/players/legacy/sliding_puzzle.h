#pragma once

#include "games/legacy/sliding_puzzle/rules.h"
#include "tests/players/player.h"

namespace sliding_puzzle {

/// Through the menu, where there is one, and the tip.
void openBoard(Player& player);
Numbers readBoard(const View& view);
void tapCell(Player& player, int index);
/// As people do: the upper rows a pair of tiles at a time, then the lower two from the left.
void solve(Player& player);

}  // namespace sliding_puzzle
