/*
 * Builds the live game's scene table, pairing each name with a build function. A fixed part comes
 * first, the cup filler levels are appended in a loop, and addMirrorBallScenes gets the list last.
 * Positions matter as much as names here, because scenes are also loaded by index.
 */
#include "apps/programs.h"
#include "games/attention/cup_filler/scene.h"
#include "games/attention/fish_feed/fish_feed.h"
#include "games/attention/plane_swipe/plane_swipe.h"
#include "games/attention/space_shapes/scene.h"
#include "games/attention/train_colors/scene.h"
#include "games/calculations/scenes.h"
#include "games/flex/scenes.h"
#include "games/memory/scenes.h"
#include "games/reflex/scenes.h"
#include "games/speed/scenes.h"
#include "games/twist/scenes.h"
#include "shell/routing_keys.h"
#include "shell/scenes.h"

// The order is fixed: games load the menu by index 1, and MirrorBall its play scenes by 29 to 32.
SceneList liveScenes() {
  SceneList list{{"Start", buildStartScene},
                 {kMainMenuScene, buildMainMenuScene},
                 {"Level2", buildSpeedScene},
                 {"Level3", buildFlexScene},
                 {"Level4", buildMemoryScene},
                 {"Level5", buildCalculationsScene},
                 {"Level6", buildReflexScene},
                 {"Level7", buildTwistScene},
                 {kTutorialsScene, buildTutorialsScene},
                 {"PlaneDirection", plane_swipe::build},
                 {"FishFeeding", fish_feed::build},
                 {space_shapes::kLevelSelectScene, space_shapes::buildLevelSelect},
                 {space_shapes::kPlayScene, space_shapes::build},
                 {train_colors::kLevelSelectScene, train_colors::buildLevelSelect},
                 {train_colors::kPlayScene, train_colors::build},
                 {cup_filler::kLevelSelectScene, cup_filler::buildLevelSelect}};
  // The fixed part fills indices 0 to 15, so level 1 lands at 16 and level n at 15 + n. Another
  // entry above, or a different kLevelCount, would move whatever addMirrorBallScenes appends.
  for (int level = 1; level <= cup_filler::kLevelCount; ++level) list.push_back(cup_filler::levelScene(level));
  addMirrorBallScenes(list);
  return list;
}
