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
  SceneList list(33);
  list[0] = {"Start", buildStartScene};
  list[1] = {kMainMenuScene, buildMainMenuScene};

  list[2] = {"Level2", buildSpeedScene};

  list[3] = {"Level3", buildFlexScene};

  list[4] = {"Level4", buildMemoryScene};

  list[5] = {"Level5", buildCalculationsScene};

  list[6] = {"Level6", buildReflexScene};

  list[7] = {"Level7", buildTwistScene};

  list[8] = {kTutorialsScene, buildTutorialsScene};
  list[9] = {"PlaneDirection", plane_swipe::build};
  list[10] = {"FishFeeding", fish_feed::build};

  // 9 to 27: the Attention scenes

  list[11] = {cup_filler::kLevelSelectScene, cup_filler::buildLevelSelect};
  for (int level = 1; level <= cup_filler::kLevelCount; ++level) list[11 + level] = cup_filler::levelScene(level);
  list[24] = {space_shapes::kLevelSelectScene, space_shapes::buildLevelSelect};
  list[25] = {space_shapes::kPlayScene, space_shapes::build};
  list[26] = {train_colors::kLevelSelectScene, train_colors::buildLevelSelect};
  list[27] = {train_colors::kPlayScene, train_colors::build};

  addMirrorBallScenes(list);

  return list;
}
