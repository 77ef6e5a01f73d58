#pragma once

#include "engine/scene/scenes.h"

namespace path_drawing {

/// The menu and the grid.
SceneList ownScenes();

}  // namespace path_drawing
