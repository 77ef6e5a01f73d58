#pragma once

#include "engine/scene/scenes.h"

namespace sliding_puzzle {

/// Its menu and its game.
SceneList firstCopyScenes();
/// Its game alone.
SceneList secondCopyScenes();

}  // namespace sliding_puzzle
