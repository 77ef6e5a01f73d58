#include "apps/programs.h"
#include "games/attention/fish_feed/fish_feed.h"
#include "games/attention/plane_swipe/plane_swipe.h"
#include "games/calculations/scenes.h"
#include "games/flex/scenes.h"
#include "games/speed/scenes.h"
#include "shell/routing_keys.h"
#include "shell/scenes.h"

// The order is fixed: games load the menu by index 1, and MirrorBall its play scenes by 29 to 32.
SceneList liveScenes() {
  SceneList list(33);
  list[0] = {"Start", buildStartScene};
  list[1] = {kMainMenuScene, buildMainMenuScene};

  list[2] = {"Level2", buildSpeedScene};

  list[3] = {"Level3", buildFlexScene};

  // 4: Level4

  list[5] = {"Level5", buildCalculationsScene};

  // 6: Level6

  // 7: Level7

  list[8] = {kTutorialsScene, buildTutorialsScene};
  list[9] = {"PlaneDirection", plane_swipe::build};
  list[10] = {"FishFeeding", fish_feed::build};

  // 9 to 27: the Attention scenes

  // 28 to 32: MirrorBall

  return list;
}
