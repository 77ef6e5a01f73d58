/*
 * Plays rounds of the shared frame from the count-in to the closing panel, with a pause and an
 * early end on the way, and tries the top-five list and the clock text on their own. The fixture
 * opens the game and notes the time, and the sounds in the app's log are then timed from that
 * moment. Tests that need answers to count first wait until the frame reports play.
 */
#include <gmock/gmock.h>

#include "games/flex/brain_shift/brain_shift.h"
#include "games/frame/round_clock.h"
#include "tests/support/test_app.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// The frame is tried on the game that changes nothing of it.
struct RoundFrame : testing::Test {
  TestApp app;
  double begun = 0;

  RoundFrame() {
    app.openGame("BrainShift");
    begun = app.time();
  }

  static GameRoundFrame& game() { return TestApp::find<GameRoundFrame>(); }

  void waitForPlay() {
    app.waitUntil([] { return game().gameplay(); }, "play");
  }

  std::vector<double> timesOf(const char* sound) const {
    std::vector<double> times;
    for (const LogEntry& entry : app.log()) {
      if (entry.text == sound) times.push_back(entry.time - begun);
    }
    return times;
  }
};

auto about(double seconds) { return DoubleNear(seconds, 0.04); }

TEST_F(RoundFrame, CountsInTicksOutAndShowsAnEmptyResultOnTime) {
  // Tapped during the count-in, so it must not be judged: further down neither answer sound may be
  // in the log.
  app.tap("btnYes");
  waitForPlay();
  const double play = app.time() - begun;
  EXPECT_THAT(timesOf("start_counter"), ElementsAre(about(0.3), about(0.97), about(1.64)));
  EXPECT_THAT(timesOf("game_start"), ElementsAre(about(1.94)));
  // The clock rounds down, so it leaves 01:00 as soon as play has begun.
  EXPECT_EQ(app.look().text("TimerText"), "00:59");

  app.wait(60.1);
  EXPECT_EQ(timesOf("count_down").size(), 10u);
  EXPECT_THAT(timesOf("count_down").front(), about(play + 49));
  EXPECT_TRUE(timesOf("correct_answer").empty() && timesOf("wrong_answer").empty());
  EXPECT_FALSE(app.look().shows("btnPause") || app.look().shows("ScoreText"));
  app.wait(0.5);
  EXPECT_EQ(app.look().text("PrelevelCompleteText"), "Nice Try! You got 0 points, Try again");
  app.wait(3.8);
  EXPECT_FALSE(app.look().shows("PointsText"));
  app.wait(2);
  EXPECT_EQ(app.look().text("BestCorrectText"), "Past Best: 0 Correct");
  // A round without points leaves the ranking key absent, not merely zero.
  EXPECT_FALSE(app.look().shows("Flag") || prefs().has("BrainShiftTop1"));

  app.press("LevelCompletePanel/Card/btnRestart");
  app.waitFor("StartingCounter/Number1");
}

TEST_F(RoundFrame, CountsAnswersDuringTheWaitAndEndsOnce) {
  prefs().setInt("BestCorrectShift", 7);
  prefs().setInt("BrainShiftTop1", 350);
  waitForPlay();
  // With no wait between the taps, Yes and No on one card give one right and one wrong answer
  // whichever the card wants. Two such pairs make two right, at 50 points each, and two wrong.
  for (const char* button : {"btnYes", "btnNo", "btnYes", "btnNo"}) app.tap(button);
  EXPECT_EQ(app.look().text("ScoreText"), "100");
  EXPECT_EQ(timesOf("wrong_answer").size(), 2u);

  // Ending twice and switching play on again must change nothing: the taps that follow may not
  // score, and the result may not be entered a second time.
  game().LevelComplete();
  game().LevelComplete();
  game().setGameplay(true);
  app.tap("btnYes");
  app.tap("btnNo");
  EXPECT_FALSE(findTagged("Popup"));
  app.wait(6);
  const View view = app.look();
  EXPECT_EQ(view.text("PointsText"), "100 Points");
  EXPECT_EQ(view.text("CorrectText"), "2 Correct");
  EXPECT_EQ(view.text("BestCorrectText"), "Past Best: 7 Correct");
  EXPECT_TRUE(view.shows("Ribbon2"));
  // A second entry of the same round would read 350, 100, 100, 0, 0.
  EXPECT_THAT(Top5List("BrainShiftTop").values(), ElementsAre(350, 100, 0, 0, 0));
}

TEST_F(RoundFrame, APauseHoldsTheRoundCoversItAndAsksForAdsOnlyAfterwards) {
  waitForPlay();
  const auto requests = [&] { return app.count(LogKind::Ad, "load interstitial Default"); };
  const int before = requests();
  // Noted before the pause, so that the tap can be aimed at the button's place while the panel
  // lies over it.
  const Vec2 yes = app.look().get("btnYes").centre();
  app.key(Key::Escape);
  app.wait(30);
  app.tap(yes);
  // Thirty seconds have been waited out, yet the clock has not moved.
  EXPECT_EQ(app.look().text("TimerText"), "00:59");
  EXPECT_FALSE(findTagged("Popup"));
  EXPECT_EQ(requests(), before);

  app.press("btnResume");
  app.wait(0.6);
  EXPECT_EQ(requests(), before + 2);

  app.press("btnPause");
  app.press("btnQuit");
  app.waitForScene("MainMenu");
  // Quitting from a pause has to set time running again, or the menu would inherit the halt.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(app.look().canTap("BrainShift/START"));
}

TEST(Top5List, EntersAScoreBelowItsEquals) {
  using Five = std::array<int, 5>;
  // A score goes in below its equals: 300 lands under the two others in row 3, counted from 0, and
  // the last 0 drops out. A score that only equals the fifth, such as 1 after 5, 4, 3, 2, or 0 in
  // an empty list, gets no row.
  const struct {
    Five before;
    int score;
    std::optional<int> row;
    Five after;
  } cases[] = {{{500, 300, 300, 0, 0}, 300, 3, {500, 300, 300, 300, 0}},
               {{5, 4, 3, 2, 1}, 6, 0, {6, 5, 4, 3, 2}},
               {{5, 4, 3, 2, 1}, 1, std::nullopt, {5, 4, 3, 2, 1}},
               {{}, 0, std::nullopt, {}}};
  // The scene is empty; the app is here for the prefs that the list works on.
  const TestApp app([](Node&) {});
  const Top5List list("ping", "score");
  for (const auto& each : cases) {
    for (int row = 0; row < 5; ++row) prefs().setInt("ping" + std::to_string(row + 1) + "score", each.before[row]);
    EXPECT_EQ(list.insert(each.score), each.row);
    EXPECT_THAT(list.values(), ElementsAreArray(each.after));
  }
  EXPECT_FALSE(prefs().has("ping6score"));
}

// Part seconds are cut off, not rounded, and a clock slightly past its end shows zero instead of a
// negative time.
TEST(RoundClock, ShowsWholeSecondsLeft) {
  EXPECT_EQ(clockText(75), "01:15");
  EXPECT_EQ(clockText(59.98f), "00:59");
  EXPECT_EQ(clockText(-0.01f), "00:00");
}

}  // namespace
