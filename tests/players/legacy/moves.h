#pragma once

#include "tests/players/player.h"

/// Single moves in the older projects, for their players and their tests.
namespace legacy_moves {

/// Presses "btnPlay" if the project has a menu, and reads and closes the tip if one comes.
void enter(Player& player);
/// Throws unless the label comes to show that number.
void expectNumber(Player& player, std::string_view label, int number);
/// Runs until the next scene has been loaded.
void waitForLoad(Player& player, double seconds = 3);

/// Watches the showing and waits until the tiles take taps. Returns where the lit ones are.
std::vector<Vec2> watchTiles(Player& player);

/// Taps that fish, counted from 0, as soon as no other is in front of it.
void feedFish(Player& player, int fish);

/// Turns the pole until it halves the school.
void halveSchool(Player& player);

/// Answers the pair of cards on the track, truly or not.
void judgeCards(Player& player, bool truly = true);

/// Waits until the wave has left an item on the sand.
Seen waitForItem(Player& player);

}  // namespace legacy_moves
