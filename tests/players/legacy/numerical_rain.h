#pragma once

#include "tests/players/player.h"

namespace numerical_rain {

/// The result of the lowest drop that can be read, if there is one.
std::optional<int> lowestResult(const View& view);
/// Types it and taps the tick.
void submit(Player& player, int answer);

}  // namespace numerical_rain
