/*
 * Tests the fish-feeding game: how close the fish come, how a level is won or lost, and what the
 * clock and the pause do. Feeding goes through a helper that waits before each shot, because a
 * feed during a pellet's flight is ignored. Progress is read from the prefs, the panels and the
 * time scale, which drops to zero once a game is lost.
 */
#include "games/legacy/feed_the_fish/feed_the_fish.h"

#include "tests/players/crowding.h"
#include "tests/support/older_app.h"

using namespace legacy_moves;

namespace {

// The default pause outlasts a pellet's flight; with 0.1 s the second feed comes too early and is
// lost.
void feed(OlderApp& app, std::initializer_list<int> fish, double pause = 1.3) {
  for (const int one : fish) {
    app.wait(pause);
    feedFish(app, one);
  }
}

TEST(FeedTheFish, NoTwoFishComeCloseOnAnyLevel) {
  constexpr float kCloser = 120;
  for (int level = 1; level <= 4; ++level) {
    Crowding crowding;
    // The four seeds are pooled, so the limit of 5 % applies to the level as a whole and not to a
    // single run.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) crowding += olderLevelCrowding(seed, level, kCloser);
    EXPECT_LE(crowding.share(), 0.05) << "Level0" << level;
  }
}

TEST(FeedTheFish, AFishFedTwiceEndsTheGameEvenWithTheFeedThatWouldReachTheGoal) {
  // Feeding fish 0 twice stops time within 0.1 s, while with fish 2 the stop comes later, though
  // within the three seconds after.
  for (const auto& [level, fish, stopsAtOnce] : {std::tuple{"Level02", 0, true}, {"Level02", 2, false}}) {
    OlderApp app("feed-the-fish");
    app.load(level);
    // Runs after each frame, so a win panel that flashed up for a single frame would be caught
    // too.
    app.afterFrame = [&] { EXPECT_FALSE(findNode("WinPanel")); };
    feed(app, {1, fish, fish});
    app.wait(0.1);
    EXPECT_EQ(timeScale() == 0, stopsAtOnce);
    app.wait(3);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(app.scene(), level);

    app.tap("GameOverPanel/Card/btnRestart");
    app.wait(0.2);
    EXPECT_EQ(app.look().get("Pellet").centre(), app.look().get("Gun").centre() + Vec2(0, 4));
  }
}

TEST(FeedTheFish, TimeRunsAgainInTheMenuAfterALostGame) {
  OlderApp app("feed-the-fish");
  feed(app, {0, 0});
  app.press("GameOverPanel/Card/btnMenu");
  app.waitForScene("MainMenu");
  EXPECT_EQ(timeScale(), 1);
}

TEST(FeedTheFish, AFeedUnderTheLastTickCountsAndTheThirdLevelEndsAfterEightSeconds) {
  OlderApp app("feed-the-fish");
  app.load("Level03");
  app.wait(30);
  // Marks four fish as fed directly, without shots, after the level has already run for 30
  // seconds.
  for (bool& fed : std::span(*TestTouchController::fish).first(4)) fed = true;
  app.wait(7.9);
  EXPECT_TRUE(app.look().canTap("btnNext")) << "nor may the clock run out meanwhile";
  // 7.9 s have passed since the feeds, so the 0.3 s allowed here put the change at about eight.
  app.waitForScene("Level04", 0.3);
  EXPECT_EQ(prefs().getInt("Correct"), 4);

  feed(app, {0, 1, 2, 3, 4});
  EXPECT_EQ(app.look().text("FeedText"), "7") << "only three of the fish use it up";
  // The last level leads round to the first.
  app.press("btnNext");
  app.waitForScene("Level01", 0.1);
}

TEST(FeedTheFish, NothingIsFedDuringAFlightOrAPause) {
  OlderApp app("feed-the-fish");
  // Had the second feed counted, the same fish would have been fed twice and the game lost.
  feed(app, {0, 0}, 0.1);
  app.wait(1.3);
  app.tap("btnPause");
  feedFish(app, 1);
  app.wait(0.1);
  EXPECT_EQ(prefs().getInt("count"), 1);
  // This pause slows time to a hundredth and does not stop it.
  EXPECT_EQ(timeScale(), 0.01f);
}

TEST(FeedTheFish, TheClockWaitsForTheTipAndThenRunsOut) {
  OlderApp app("feed-the-fish");
  app.wait(0.1);
  EXPECT_EQ(app.look().text("TimerText"), "15");
  app.load("Level04");
  EXPECT_EQ(app.look().text("TimerText"), "40");
  EXPECT_FALSE(findNode("TipPanel"));
  // The panel comes about a second after the 40 are used up: not yet at 40.9 s, but there at 41.1
  // s.
  app.wait(40.9);
  EXPECT_FALSE(findNode("GameOverPanel"));
  app.wait(0.2);
  EXPECT_TRUE(findNode("GameOverPanel"));
  EXPECT_EQ(app.look().text("TimerText"), "0");
}

}  // namespace
