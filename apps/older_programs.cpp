#include "apps/programs.h"
#include "games/speed/scenes.h"

namespace {

/// The live game, started in the one game that its menu does not open.
SceneList ascendingNumbersScenes() {
  SceneList list = liveScenes();
  list.front().build = buildAscendingNumbersStart;
  return list;
}

}  // namespace

const std::vector<Program>& olderPrograms() {
  static const std::vector<Program> kPrograms{
      {"ascending-numbers", "Ascending Numbers", ascendingNumbersScenes},

      // remind-matrix, feed-the-fish, divide-the-fish, shape-judgement, beach-charm

      // path-drawing, sliding-puzzle, numerical-rain
  };
  return kPrograms;
}
