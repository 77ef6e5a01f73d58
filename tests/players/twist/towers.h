#pragma once

#include <vector>

#include "tests/players/player.h"

namespace tower_moves {

/// The towers to tap, from 0, to make the lower towers look like the upper ones.
std::vector<int> solution(const View& view);
void tapTower(Player& player, int tower);

}  // namespace tower_moves
