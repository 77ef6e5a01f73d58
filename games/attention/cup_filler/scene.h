/*
 * Offers the level select's builder and a scene for each level.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "games/attention/cup_filler/rules.h"

namespace cup_filler {

void buildLevelSelect(Node& root);
/// From 1.
Scene levelScene(int number);

}  // namespace cup_filler
