#pragma once

#include "games/legacy/level_scene.h"
#include "games/legacy/numerical_rain/water.h"

namespace numerical_rain {

/// High enough for a drop to fall for 9 to 23 seconds.
inline constexpr float kWorldHeight = 286;
inline constexpr float kWorldPerStageUnit = kWorldHeight / kStageHeight;

/// The lake, its gauge in the HUD and the second-chance panel.
Water& buildWater(Node& root, legacy::LevelScene& scene);

}  // namespace numerical_rain
