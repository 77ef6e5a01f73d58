#pragma once

// All that a game needs of the engine.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/media/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/camera.h"
#include "engine/scene/class_wide.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/preferences.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
