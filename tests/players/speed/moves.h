#pragma once

#include "tests/players/players.h"

/// The single moves of the Speed games' players, which the games' own tests make too.
namespace speed_moves {

/// Turns the pole, a nudge at a time, until the two sides look equal, or unequal. Returns the number of fish.
int turnPole(Player& player, bool equal);

/// Where to tap on the open bag so that the item will meet another, or none; nothing if there is no such cell.
std::optional<Vec2> cellToPack(const View& view, bool overlapping);

/// The picture on the card that lies face up.
std::string cardShown(const View& view);

/// The labels of the numbers that are still to be tapped, smallest first.
std::vector<Seen> numbersLeft(const View& view);

}  // namespace speed_moves

/// No game of the menu, so it is not in the table of players.
Play playAscendingNumbers;
