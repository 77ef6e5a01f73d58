/*
 * Registers the Memory scenes: one category scene that offers four games' builders by name, and
 * MirrorBall's own scenes at fixed places in the list.
 */
#include "games/memory/scenes.h"

#include "games/memory/memory_match/memory_match.h"
#include "games/memory/memory_matrix/memory_matrix.h"
#include "games/memory/memory_path/memory_path.h"
#include "games/memory/mirror_ball/mirror_ball.h"
#include "games/memory/tidal_waves/tidal_waves.h"
#include "shell/level_handler.h"

void buildMemoryScene(Node& root) {
  buildCategoryScene(root, {{"MemoryMatrix", memory_matrix::build},
                            {"MemoryMatch", memory_match::build},
                            {"TidalWaves", tidal_waves::build},
                            {"MemoryPath", memory_path::build}});
}

void addMirrorBallScenes(SceneList& list) {
  using namespace mirror_ball;
  // Besides making room, this cuts off entries behind the last play scene, so later ones must be
  // added afterwards.
  list.resize(kFirstPlayScene + kPlayScenes);
  list.at(kFirstPlayScene - 1) = {kStartScene, buildStart};
  for (int step = 0; step < kPlayScenes; ++step) {
    // Step 0 is "Pinball2" on the smallest grid, and each further step adds one to the side.
    list.at(kFirstPlayScene + step) = {"Pinball" + std::to_string(step + 2),
                                       [step](Node& root) { buildPlay(root, kSmallestGrid + step); }};
  }
}
