#pragma once

#include "engine/scene/scenes.h"

// Each copy has its menu and its game.
namespace numerical_rain {

SceneList firstCopyScenes();
SceneList secondCopyScenes();

}  // namespace numerical_rain
