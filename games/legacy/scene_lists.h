#pragma once

#include "engine/scene/scenes.h"

// Each list begins with a start scene, which makes what lives for the whole run and goes on to the project's first.
namespace legacy {

/// For a project with a menu of its own. That is the first of `own`, and so has build index 1.
SceneList withOwnMenu(const SceneList& own);

/// For a copy whose way back is the live menu: the live game, whole and at its usual indexes, and then `own`.
SceneList withLiveMenu(SceneList live, const SceneList& own);

/// "Level" and 3 give "Level03".
std::string levelName(std::string_view stem, int number);

/// `first`, and after it the levels from 1 to `count`, each built by `build` with its number.
SceneList numberedLevels(SceneList first, std::string_view stem, int count, void (*build)(Node& root, int number));

}  // namespace legacy
