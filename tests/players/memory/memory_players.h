#pragma once

#include "tests/players/players.h"

// Single steps of the Memory players, for the tests that need to go wrong on purpose.

/// Watches a MemoryMatrix trial until the tiles take taps. Returns where the lit ones were.
std::vector<Vec2> watchTiles(Player& player);

/// Watches a MirrorBall trial until the launcher shows. Returns the edge button that a pencil would get to.
Vec2 traceBall(Player& player);

/// Waits for the wave to go out. Returns what it has left.
std::vector<Seen> watchBeach(Player& player);

/// Follows the basketball until it is gone. Returns the hoops that it was in, in order.
std::vector<Vec2> watchRoute(Player& player);
