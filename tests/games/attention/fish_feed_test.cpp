/*
 * Tests the fish feeding game from three sides: the rule that sets the next pond's size, whole
 * ponds watched or played by shared helpers over fixed seeds, and scripted rounds run through a
 * fixture. The fixture opens the game first; a test then stores a pond number and a fish count and
 * loads the scene, which lets it begin at any stage. Feeding is a fixed sequence of waiting for
 * full food, tapping a fish and waiting for the food to go. Results are read both from the screen
 * and from the stored preferences.
 */
#include "games/attention/fish_feed/fish_feed.h"

#include <algorithm>
#include <climits>

#include "games/attention/fish_feed/fish_controller.h"
#include "tests/players/crowding.h"
#include "tests/support/test_app.h"

namespace {

TEST(FishCount, FollowsHowThePondWent) {
  // Each row is the fish in this pond, whether all were fed, and the fish in the next. After a
  // failure 4 and 6 lose one fish but 7 and 8 lose two, and 3 stays; after a success one joins, up
  // to 12.
  const std::tuple<int, bool, int> cases[] = {{3, false, 3}, {4, false, 3}, {6, false, 5},  {7, false, 5},
                                              {8, false, 6}, {3, true, 4},  {11, true, 12}, {12, true, 12}};
  for (const auto& [fish, allFed, next] : cases) EXPECT_EQ(fish_feed::nextFishCount(fish, allFed), next) << fish;
}

TEST(FishFeedPond, FishSeldomLieOnOneAnotherAndCanBeFollowedByEye) {
  constexpr double kSeconds = 15;
  for (const auto& [fish, most] : {std::pair{3, 0.05}, {5, 0.1}, {7, 0.1}, {12, 0.3}}) {
    Crowding crowding;
    // The four seeds are added up before the share is judged, so one unlucky pond is weighed
    // against the other three.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) crowding += pondCrowding(seed, fish, kSeconds);
    EXPECT_LE(crowding.share(), most) << fish << " fish";
  }
  // Three fish, then one more in each pond in which none is left hungry.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) EXPECT_EQ(fishFedInAGame(seed), 3 + 4 + 5 + 6 + 7) << seed;
}

TEST(FishFeedPond, NoFishSwimsOverTheFeeder) {
  constexpr int kLooks = 300;
  constexpr float kGap = 8;  // the lid's rim, and room for the eye
  for (const int fish : {3, 7, 12}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      Player player({.seed = seed, .interstitials = false});
      prefs().setInt("Pond", 1);
      prefs().setInt("Fishs", fish);
      player.load("FishFeeding");
      player.waitFor("Ration");
      const Rect feeder = player.look().get("Machine").box;
      const Rect kept{feeder.min - kGap, feeder.max + kGap};
      int over = 0;
      for (int look = 0; look < kLooks; ++look) {
        player.wait(0.1);
        // The sum runs over fish and looks alike: one fish lingering over the feeder for a second
        // adds about ten.
        over += static_cast<int>(std::ranges::count_if(
            fishIn(player.look()), [&](const Seen& one) { return !one.box.overlap(kept).empty(); }));
      }
      EXPECT_EQ(over, 0) << fish << " fish, seed " << seed;
    }
  }
}

struct FishFeed : testing::Test {
  FishFeed() { app.openGame("FishFeed"); }

  void enterPond(int pond, int fish) {
    prefs().setInt("Pond", pond);
    prefs().setInt("Fishs", fish);
    app.load("FishFeeding");
    app.waitFor("Ration");
  }
  // Counts from zero, while the nodes' names count from one: index 1 is the fish shown as Fish2.
  static Node& fish(int index) { return GameManager_FishFeeding::instance->FishingArea->child(index); }
  /// Brings the fish into the open, far from the machine, and taps it.
  void tapFish(int index) {
    // Only the heights change. All the others, up to the largest shoal and not just this pond's,
    // drop to 0, so that none covers the tapped fish at 180.
    for (int other = 0; other < fish_feed::kMostFish; ++other)
      fish(other).anchoredPosition.y = other == index ? 180 : 0;
    app.tap(fish(index).name);
  }
  // Food that is showing but not yet full is not enough, since a tap before then feeds nothing.
  void waitForFood() {
    app.waitUntil([&] { return app.look().shows("Food") && app.look().get("Food").fill == 1; }, "the food");
  }
  // Returns as soon as the food is gone; marks and scores may come later, so callers that check
  // them wait a little longer.
  void feed(int index) {
    waitForFood();
    tapFish(index);
    app.waitUntil([&] { return !app.look().shows("Food"); }, "the bite");
  }
  std::size_t rations() { return app.look().all("Ration").size(); }

  TestApp app{{.interstitials = false}};
};

TEST_F(FishFeed, ASecondHelpingWastesARationAndLeavesAFishHungry) {
  enterPond(1, 4);
  feed(0);
  app.wait(1);
  EXPECT_FALSE(app.look().shows("imgTick")) << "there would be nothing to remember";
  // With the first helping this makes four feedings for four fish: indexes 0 and 1 eat twice, 2
  // and 3 not at all.
  for (const int index : {0, 1, 1}) feed(index);
  app.wait(0.1);
  EXPECT_TRUE(app.look().shows("Fish2/imgCross"));
  app.wait(1.5);
  EXPECT_EQ(app.look().all("imgMinus").size(), 2);

  app.waitFor("Ration");
  // A pond of four with hungry fish is followed by one of three, and the two first helpings earn
  // 500 each.
  EXPECT_EQ(rations(), 3);
  EXPECT_EQ(app.look().text("InfoTextPond"), "2 of 5");
  EXPECT_EQ(app.look().text("ScoreText"), "1000");
}

TEST_F(FishFeed, FoodGoesOnlyWhenFullAndOnlyToOneFish) {
  enterPond(1, 3);
  tapFish(2);
  waitForFood();
  // One full portion meets four quick taps; only the first, on index 0, may use it up, which
  // leaves two of the three rations.
  for (const int index : {0, 1, 0, 2}) tapFish(index);
  app.wait(5);
  EXPECT_EQ(rations(), 2);
  EXPECT_TRUE(fish(0).get<FishController>()._Fed);
  EXPECT_EQ(prefs().getInt("CorrectFishs"), 1);
}

TEST_F(FishFeed, PausesAtAnyMomentStrandNothingAndBringNoTickBack) {
  enterPond(1, 3);
  const auto pause = [&] {
    app.key(Key::Escape);
    app.wait(0.1);
    EXPECT_FALSE(app.look().shows("Fish1"));
    app.key(Key::Escape);
  };
  for (int index = 0; index < 3; ++index) {
    pause();
    waitForFood();
    tapFish(index);
    // Eight pauses spread over the seconds after the tap, to catch the bite and its marks at
    // different stages.
    for (int pauses = 0; pauses < 8; ++pauses, app.wait(0.2)) pause();
    if (index == 2) break;
    app.wait(1);
    pause();
    app.wait(0.2);
    EXPECT_FALSE(app.look().shows("imgTick"));
  }
  // A fourth fish shows only once all three were fed and the next pond has opened, at 3 x 500
  // points.
  app.waitFor("Fish4");
  EXPECT_EQ(prefs().getInt("FishScore"), 1500);
}

TEST_F(FishFeed, FishComeBackIntoThePondAndStayThere) {
  enterPond(1, 12);
  fish(0).anchoredPosition = {400, 240};
  fish(1).anchoredPosition = {-400, -560};
  app.wait(4);
  // Five units of slack on each side; after 4 seconds to swim back, the fish are checked for a
  // further minute.
  const Rect bounds{FishController::kPond.min - 5.0f, FishController::kPond.max + 5.0f};
  for (int look = 0; look < 300; ++look, app.wait(0.2)) {
    for (int index = 0; index < 12; ++index) ASSERT_TRUE(bounds.contains(fish(index).anchoredPosition)) << index;
  }
}

TEST_F(FishFeed, AnyStoredValuesGiveAPondThatEnds) {
  // Values beyond both ends of the ranges. The fish count falls back to three either way, but the
  // pond does not: 13 gives the last pond, which ends in the result and stores 6, while 0 gives
  // the first and leads to pond 2.
  for (const int stored : {INT_MIN, 0, 13, INT_MAX}) {
    SCOPED_TRACE(stored);
    prefs().setInt("FishScore", stored);
    prefs().setInt("CorrectFishs", stored);
    enterPond(stored, stored);
    ASSERT_EQ(rations(), 3);
    for (const int index : {0, 1, 2}) feed(index);
    app.waitFor(stored > 0 ? "PointsText" : "Fish4");
    EXPECT_EQ(prefs().getInt("Pond"), stored > 0 ? 6 : 2);
  }
}

TEST_F(FishFeed, ARestartBeginsAtTheFirstPondAndKeepsALargeShoal) {
  // A shoal of five is cut back to three by the restart, whereas one of six is kept.
  for (const auto& [before, after] : {std::pair{5, 3}, std::pair{6, 6}}) {
    enterPond(3, before);
    feed(0);
    app.tap("btnPause");
    app.press("btnRestart");
    app.waitFor("Ration");
    EXPECT_EQ(rations(), after);
    EXPECT_EQ(app.look().text("InfoTextPond"), "1 of 5");
    EXPECT_EQ(app.look().text("ScoreText"), "0");
  }
}

}  // namespace
