/*
 * Checks how the range of numbers grows with the level, then plays whole rounds through the
 * screen. The tests wait for a set to appear, read its numbers as a list in the order they are
 * due, and tap them by position in that list. What a tap did is judged by the halo, the panels and
 * the stored preferences. The level is kept in preferences, so one test reads it after a round and
 * another plants it before loading the scene.
 */
#include "games/speed/ascending_numbers/ascending_numbers.h"

#include <climits>

#include "tests/players/speed/moves.h"
#include "tests/support/test_app.h"

namespace {

using ascending_numbers::kLevelKey;
using speed_moves::numbersLeft;

class AscendingNumbers : public testing::Test {
 protected:
  // Returns a snapshot: index 0 is the number due first and the last element is the greatest. It
  // keeps its positions after numbers have been tapped away, so callers can go on using it.
  std::vector<Seen> nextSet() {
    app.waitUntil([&] { return !numbersLeft(app.look()).empty(); }, "a set");
    app.think();
    return numbersLeft(app.look());
  }

  TestApp app{{.interstitials = false}, findProgram("ascending-numbers")->scenes()};
};

TEST(AscendingNumbersRules, TheRangeWidensEveryFiveLevels) {
  // The range gains ten after each block of five levels and stops at 99. The pairs 5 and 6, 10 and
  // 11, 45 and 46 stand on either side of a step; INT_MAX shows that the sum does not overflow.
  const std::pair<int, int> cases[] = {{0, 10},  {5, 10},  {6, 20},  {10, 20},
                                       {11, 30}, {45, 90}, {46, 99}, {INT_MAX, 99}};
  for (const auto& [level, range] : cases) EXPECT_EQ(ascending_numbers::rangeOf(level), range) << level;
}

TEST_F(AscendingNumbers, IsPlayedFromItsOwnStartToItsResultAndOnToTheMenu) {
  const Outcome outcome = playAscendingNumbers(app);
  app.waitForFinalPanel();
  EXPECT_GE(outcome.quantity, 70);
  EXPECT_EQ(app.look().text("CorrectText"), std::to_string(outcome.quantity) + " Numbers");
  EXPECT_EQ(app.look().text("PointsText"), std::to_string(*outcome.points) + " Points");
  EXPECT_EQ(prefs().getInt("BestCorrectAcsendingNumbers"), outcome.quantity);
  EXPECT_EQ(prefs().getInt("AcsendingNumbersTop1"), outcome.points);
  EXPECT_EQ(app.count(LogKind::Sound, "level_complete"), 1);

  app.leaveToMenu();
  app.think();
  EXPECT_TRUE(app.look().canTap("Speed") && app.look().canTap("btnSelect"));
}

TEST_F(AscendingNumbers, AWrongTapShowsTheDueNumberAndEndsTheRoundTwoSecondsLater) {
  const std::vector<Seen> set = nextSet();
  // The third number is tapped while the first is due, so the halo must stand over set[0]. The
  // checks at 1.9 and 2.1 seconds enclose the two-second delay.
  app.tap(set[2].centre());
  app.wait(1.9);
  EXPECT_LT(distance(app.look().get("Number/Halo").centre(), set[0].centre()), 10);
  app.wait(0.2);
  EXPECT_FALSE(app.look().shows("Number"));
  app.wait(1);
  EXPECT_EQ(app.look().text("PrelevelCompleteText"), "Nice Try! You got 0 points, Try again");
}

// Taps by rank in the set, at a quick person's pace. A wrong tap ends the round even when the number tapped wrongly
// is then taken in its turn and fades away; a number already taken takes no more taps.
TEST(AscendingNumbersTaps, OnlyAWrongTapEndsTheRoundAndItAlwaysDoes) {
  struct Case {
    const char* what;
    std::vector<int> ranks;
    bool ends;
  };
  // Ranks index the set as dealt: {1, 0, 1} takes the second number too early, then the first,
  // then the second in its turn.
  const Case cases[] = {{"too early, then in its turn", {1, 0, 1}, true},
                        {"a taken number again", {0, 0}, false},
                        {"a taken number again, after the next", {0, 1, 0}, false}};
  for (const Case& tried : cases) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 77, 78}) {
      SCOPED_TRACE(testing::Message() << tried.what << ", seed " << seed);
      TestApp app({.seed = seed, .interstitials = false}, findProgram("ascending-numbers")->scenes());
      app.waitUntil([&] { return !numbersLeft(app.look()).empty(); }, "a set");
      app.think();
      const std::vector<Seen> set = numbersLeft(app.look());
      // Remembers the halo from any of the taps, since a look after the last one alone could miss
      // it.
      bool lossShown = false;
      for (const int rank : tried.ranks) {
        app.tap(set.at(rank).centre());
        app.think(0.2);
        lossShown = lossShown || app.look().shows("Number/Halo");
      }
      EXPECT_EQ(lossShown, tried.ends);
      app.wait(2.5);
      const View view = app.look();
      EXPECT_EQ(view.shows("PrelevelCompleteText"), tried.ends);
      EXPECT_EQ(view.shows("Number"), !tried.ends);
    }
  }
}

TEST_F(AscendingNumbers, TheClockWaitsForTheSetAndThenNothingMoreIsDealt) {
  const std::vector<Seen> set = nextSet();
  // The wait outlasts the clock with the set untouched. Clearing it afterwards must still count
  // every number and raise the level to 1, with no new set following.
  app.wait(70);
  EXPECT_EQ(app.look().text("TimerText"), "00:00");
  for (const Seen& number : set) app.tap(number.centre());
  app.waitForFinalPanel();
  EXPECT_EQ(numberIn(app.look().text("CorrectText")), std::ssize(set));
  EXPECT_FALSE(app.look().shows("Number"));
  EXPECT_EQ(prefs().getInt(kLevelKey), 1);
}

TEST_F(AscendingNumbers, AnyStoredLevelDealsASet) {
  for (const int level : {INT_MIN, -5, INT_MAX}) {
    prefs().setInt(kLevelKey, level);
    app.load("Level2");
    const std::vector<Seen> set = nextSet();
    EXPECT_GE(set.size(), 5U);
    // Negative levels get the narrowest range, so the greatest number stays below 10; the upper
    // bound itself is not dealt.
    EXPECT_LT(numberIn(*set.back().text), level < 0 ? 10 : 99);
  }
}

}  // namespace
