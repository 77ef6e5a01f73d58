#pragma once

#include "tests/players/players.h"

// The players of the games with levels, from the start of a level's own scene.

/// Never errs and always serves at green, at so many taps a second.
Outcome playCoffeeLevel(Player& player, double tapsPerSecond = 3);
/// `reaction` is the time from seeing that a switch is wrong to tapping it.
Outcome playRailway(Player& player, double reaction);
/// The shape that is like no other, once a board stands.
std::optional<Seen> oddShape(const View& view);
