#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

/// Something that can be started: the live game, or one of the older projects.
struct Program {
  std::string name;
  std::string title;
  SceneList (*scenes)();
};

inline constexpr const char* kLiveProgram = "tolvani";

SceneList liveScenes();
const std::vector<Program>& olderPrograms();
/// Null for an unknown name.
const Program* findProgram(std::string_view name);
