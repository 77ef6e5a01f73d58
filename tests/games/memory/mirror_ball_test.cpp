/*
 * Checks the level table, the path of the ball and the cost of a wrong exit. traceBall works out
 * from the mirrors on the stage where the ball should leave, and the tests tap that exit or
 * another and then read the saved progress.
 */
#include "games/memory/mirror_ball/mirror_ball.h"

#include "tests/games/memory/memory_app.h"

using namespace mirror_ball;

namespace {

TEST(MirrorBall, LevelsSetMirrorsPointsAndScene) {
  // A row holds the level, its mirrors, its points and its scene index. The level is compared with
  // itself so that a failure prints which row it was.
  const std::array<int, 4> rows[] = {{1, 1, 90, 29},    {4, 2, 300, 29},   {5, 3, 400, 30},   {8, 4, 900, 30},
                                     {9, 5, 1000, 31},  {12, 6, 1300, 31}, {13, 7, 1400, 32}, {17, 8, 1700, 32},
                                     {18, 9, 1800, 32}, {29, 10, 1800, 32}};
  for (const auto& row : rows) {
    const int level = row[0];
    EXPECT_EQ((std::array{level, levelOf(level).mirrors, levelOf(level).points, sceneOf(level)}), row);
  }
}

TEST(MirrorBall, TheBallLeavesWhereAPencilWouldOnEveryGrid) {
  MemoryApp app("MirrorBall");
  app.wait(1);
  for (int trial = 0; trial < 240; ++trial) {
    const int level = trial % 3 == 0 ? 6 : 20;
    MemoryApp::store({{"levelno", level}, {"a", 1}, {"trail", 1}, {"checkforlevel", 0}, {"scorepingball", 0}});
    // The scene follows the trial number and not the level, so a level's mirrors are also laid out
    // on grids other than its own.
    scenes().load(kFirstPlayScene + trial % kPlayScenes);
    app.frame();
    const Vec2 exit = traceBall(app);
    app.wait(trial % 7 / 60.0);  // Against the beat of the physics steps.
    app.tap(exit);
    // The level was stored as 6 or 20, so reading 1 shows that the game has moved on and the
    // points are written.
    app.waitUntil([] { return prefs().getInt("levelno") == 1; }, "the ball to come out");
    ASSERT_EQ(prefs().getInt("scorepingball"), levelOf(level).points) << "trial " << trial;
  }
}

TEST(MirrorBall, OnlyTheFirstTapCountsAndAWrongExitTakesProgressBack) {
  MemoryApp app("MirrorBall", {{"levelno", 5},
                               {"checkforlevel", 9},
                               {"toplevel", 2},
                               {"scenono", 3},
                               {"afterinstal", 1},
                               {"val", 1},
                               {"a", 1}});
  app.wait(1);
  EXPECT_EQ(scenes().activeIndex(), 30);
  // Opening the game has taken the stored 9 down to 8; after the wrong exit it stands at 7.
  EXPECT_EQ(prefs().getInt("checkforlevel"), 8);

  app.skipTo({{"trail", 15}});
  const Vec2 exit = traceBall(app);
  // An exit more than 50 units from the traced one is certainly another. The right exit is tapped
  // straight after it and must not mend the answer.
  app.tap(app.look()
              .where([&](const Seen& seen) {
                return seen.name == "Exit" && seen.tappable && distance(seen.centre(), exit) > 50;
              })
              .at(0)
              .centre());
  app.tap(exit);
  app.waitFor("clicked/Cross");
  EXPECT_EQ(prefs().getInt("checkforlevel"), 7);

  app.waitForFinalPanel();
  EXPECT_EQ(app.text("PointsText"), "0 Points");
  // The panel still names the best from before the run, 2, although the saved value is already 4.
  EXPECT_EQ(app.text("BestCorrectText"), "Past Best: 2 Level");
  EXPECT_EQ(prefs().getInt("toplevel"), 4);
}

}  // namespace
