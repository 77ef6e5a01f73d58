/*
 * Runs the same two checks on several Memory games: the pause panel with its buttons, and play
 * from damaged saved values. The parameter is the game's name, which opens the game and also finds
 * its card in the main menu.
 */
#include <climits>

#include "shell/routing_keys.h"
#include "tests/games/memory/memory_app.h"

namespace {

using MemoryFrame = testing::TestWithParam<const char*>;

TEST_P(MemoryFrame, PausesRestartsWithItsCounterAndQuitsToItsCard) {
  MemoryApp app(GetParam());
  app.wait(3);
  EXPECT_FALSE(app.look().shows("Number3"));
  app.key(Key::Escape);
  EXPECT_EQ(timeScale(), 0);
  app.press("btnResume");
  EXPECT_EQ(timeScale(), 1);

  app.press("btnPause");
  app.press("btnRestart");
  app.wait(3);
  // One sound comes from the first opening and one from the restart, so the counter has run twice.
  EXPECT_EQ(app.count(LogKind::Sound, "game_start"), 2);

  app.press("btnPause");
  app.press("btnQuit");
  app.waitForScene(kMainMenuScene);
  app.wait(0.5);
  EXPECT_TRUE(app.look().canTap(std::string(GetParam()) + "/START"));
}

TEST_P(MemoryFrame, SurvivesAnyStoredValueAndAnyTaps) {
  // The extremes catch overflow and bad indexes, while 1 and 59 are values that a run might hold.
  // The same value goes under the keys of several games at once, whichever game is open.
  for (const int value : {INT_MIN, -1, 1, 59, INT_MAX}) {
    SCOPED_TRACE(value);
    MemoryApp::Values values;
    for (const char* key : {"tileno", "trail", "MemoryMatrix", "scorememorymatrix", "level", "beachno", "correct",
                            "totalitems", "MemoryTidalWaves", "scoretidaltreasure", "indexofsprite1", "levelno",
                            "checkforlevel", "scenono", "val", "afterinstal", "a", "add", "scorepingball"}) {
      values[key] = value;
    }
    MemoryApp app(GetParam(), values);
    app.wait(1);
    // Stored again because the game may have changed the values since it opened.
    app.skipTo(values);
    // A fixed seed repeats the same taps on each run. There is no expectation in the body: the
    // test passes if the game gets through them.
    Random finger(7);
    for (int tap = 0; tap < 500 && app.scene() != kMainMenuScene; ++tap) {
      app.tap(Vec2{finger.real(0, kStageWidth), finger.real(200, kStageHeight)});
      app.wait(finger.real(0, 0.1f));
    }
  }
}

// GoogleTest needs names that are unique and made of letters, digits or underscores, which these
// are.
INSTANTIATE_TEST_SUITE_P(Games, MemoryFrame, testing::Values("MemoryMatrix", "MemoryMatch", "TidalWaves", "MirrorBall"),
                         [](const auto& entry) { return entry.param; });

}  // namespace
