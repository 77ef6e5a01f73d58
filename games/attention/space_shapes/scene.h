/*
 * Declares two builders, for the level choice and for play.
 */
#pragma once

#include "engine/scene/node.h"
#include "games/attention/space_shapes/rules.h"

namespace space_shapes {

void buildLevelSelect(Node& root);
void build(Node& root);

}  // namespace space_shapes
