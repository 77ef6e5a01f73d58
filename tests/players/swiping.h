#pragma once

#include "engine/geometry.h"
#include "tests/players/player.h"

/// Swipes from the middle of the stage, that many degrees counter-clockwise from upwards.
inline void swipe(Player& player, float degrees) {
  const Vec2 from = kStageSize / 2.0f;
  player.drag(from, from + rotated({0, -250}, -degrees));
}
