/*
 * Builds the category scene from a table of game names and build functions, and a start scene that
 * stores a level and a game in the preferences before it loads "Level2".
 */
#include "games/speed/scenes.h"

#include "games/speed/ascending_numbers/ascending_numbers.h"
#include "games/speed/speed_match/speed_match.h"
#include "games/speed/speed_pack/speed_pack.h"
#include "games/speed/splitting_fish/splitting_fish.h"
#include "shell/level_handler.h"
#include "shell/scenes.h"

namespace {

// Matches the one-based place of "AcsendingNumbers" in the table of buildSpeedScene(), where it is
// the fifth entry.
constexpr int kAscendingNumbersSubLevel = 5;

}  // namespace

void buildSpeedScene(Node& root) {
  buildCategoryScene(root, {{"SplittingFish", splitting_fish::build},
                            {"SpeedPack", speed_pack::build},
                            {"SpeedMatch", speed_match::buildSymbols},
                            {"SpatialSpeedMatch", speed_match::buildSpatial},
                            {"AcsendingNumbers", ascending_numbers::build}});
}

void buildAscendingNumbersStart(Node& root) {
  const catalog::Category& speed = catalog::categories()[catalog::Speed];
  root.addChild("Main Camera").add<Camera>().background = speed.color;
  addProcessWideObjects(root);
  instantiate(SoundManager::build, root);
  // Both keys are written before the load, so the choice is in place when the next scene comes up.
  prefs().setInt(kSubLevelKey, kAscendingNumbersSubLevel);
  prefs().setInt(kCurrentLevelKey, speed.sceneNumber);
  scenes().load("Level2");
}
