#pragma once

#include <string>

#include "engine/scene/scenes.h"

/// Plays the scenes in a window until it is closed or the app quits. Returns the process's exit code.
int runInWindow(const std::string& title, SceneList scenes);
