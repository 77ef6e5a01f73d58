/*
 * Holds the table of older programs, each with a lookup name, a window title and a function that
 * builds its scene list. An entry wraps a game's own scenes with withOwnMenu, joins them to the
 * live scenes with withLiveMenu, or alters the live list. The table stores these functions without
 * calling them, so looking up a name builds no scenes.
 */
#include "apps/programs.h"
#include "games/legacy/beach_charm/beach_charm.h"
#include "games/legacy/divide_the_fish/divide_the_fish.h"
#include "games/legacy/feed_the_fish/feed_the_fish.h"
#include "games/legacy/numerical_rain/scene.h"
#include "games/legacy/path_drawing/scene.h"
#include "games/legacy/remind_matrix/remind_matrix.h"
#include "games/legacy/scene_lists.h"
#include "games/legacy/shape_judgement/shape_judgement.h"
#include "games/legacy/sliding_puzzle/scene.h"
#include "games/speed/scenes.h"

namespace {

/// The live game, started in the one game that its menu does not open.
SceneList ascendingNumbersScenes() {
  SceneList list = liveScenes();
  // liveScenes returns a fresh list, so this changes a copy. Only the build function of entry 0 is
  // swapped; its name and all indices stay as they were, so loading by index still works.
  list.front().build = buildAscendingNumbersStart;
  return list;
}

}  // namespace

const std::vector<Program>& olderPrograms() {
  // Built on the first call and kept until exit, so pointers to its entries stay valid. Titles may
  // repeat, but names must differ, since a lookup takes the first match.
  static const std::vector<Program> kPrograms{
      {"ascending-numbers", "Ascending Numbers", ascendingNumbersScenes},

      {"remind-matrix", "Remind Matrix", [] { return legacy::withOwnMenu(remind_matrix::ownMenuScenes()); }},
      {"remind-matrix-2", "Remind Matrix",
       [] { return legacy::withLiveMenu(liveScenes(), remind_matrix::secondCopyScenes()); }},
      {"feed-the-fish", "Feed the Fish", [] { return legacy::withOwnMenu(feed_the_fish::ownScenes()); }},
      {"divide-the-fish", "Divide the Fish", [] { return legacy::withOwnMenu(divide_the_fish::ownScenes()); }},
      {"shape-judgement", "Shape Judgement", [] { return legacy::withOwnMenu(shape_judgement::ownScenes()); }},
      {"beach-charm", "Beach Charm", [] { return legacy::withOwnMenu(beach_charm::ownScenes()); }},

      {"path-drawing", "Path Drawing", [] { return legacy::withOwnMenu(path_drawing::ownScenes()); }},
      {"sliding-puzzle", "Sliding Puzzle", [] { return legacy::withOwnMenu(sliding_puzzle::firstCopyScenes()); }},
      {"sliding-puzzle-2", "Sliding Puzzle",
       [] { return legacy::withLiveMenu(liveScenes(), sliding_puzzle::secondCopyScenes()); }},
      {"numerical-rain", "Numerical Rain", [] { return legacy::withOwnMenu(numerical_rain::firstCopyScenes()); }},
      {"numerical-rain-2", "Numerical Rain", [] { return legacy::withOwnMenu(numerical_rain::secondCopyScenes()); }},
  };
  return kPrograms;
}
