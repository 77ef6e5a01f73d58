#pragma once

// All of the look, for a `scene.cpp`.

#include "widgets/animations.h"
#include "widgets/buttons.h"
#include "widgets/hud.h"
#include "widgets/labels.h"
#include "widgets/marks.h"
#include "widgets/panels.h"
#include "widgets/shapes.h"
#include "widgets/stage.h"
#include "widgets/theme.h"
