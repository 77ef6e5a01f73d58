/*
 * Covers the game in which a pole must halve the fish in a pond. The rule tests draw set sizes and
 * measure where the fish stand; the others turn the pole, tap its middle to start a check, and
 * read the two counts, the score or the panels once time has passed. A check takes a moment to
 * finish, and much of the testing aims at that gap: more taps, a pause, a spin of the pole or the
 * end of the clock.
 */
#include "games/speed/splitting_fish/splitting_fish.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "games/speed/splitting_fish/fish.h"
#include "tests/players/speed/moves.h"
#include "tests/support/game_app.h"

namespace {

class SplittingFish : public testing::Test {
 protected:
  // Turns the pole to an equal or unequal division and starts the check, but does not wait for it.
  // Callers must let time pass before they read a result.
  void split(bool equal) {
    app.think();
    speed_moves::turnPole(app, equal);
    app.tap("Separator/Middle");
  }

  GameApp app{"SplittingFish"};
  GameManager_FishDivider& game = *GameManager_FishDivider::instance;
};

TEST(SplittingFishRules, SetsGrowWithTheLevel) {
  const std::map<int, std::set<int>> expected{{1, {8}},
                                              {2, {8, 10}},
                                              {5, {10, 12, 14, 16}},
                                              {8, {10, 12, 14, 16, 18}},
                                              {9, {12, 14, 16, 18, 20}},
                                              {40, {14, 16, 18, 20, 22}}};
  Random random(1);
  for (const auto& [level, amounts] : expected) {
    std::set<int> drawn;
    // 200 draws from a fixed seed are enough to meet every size, so the comparison catches a
    // missing size as well as a stray one. All sizes are even, or an equal split could not exist.
    for (int i = 0; i < 200; ++i) drawn.insert(splitting_fish::drawFishAmount(level, random));
    EXPECT_EQ(drawn, amounts) << level;
  }
}

// Half a turn of the pole swaps its two sides, so a side with a fish ends with n - a. If fish
// cross one at a time, the count moves in steps of one and must pass n / 2 on the way.
TEST_F(SplittingFish, ThePolePassesTheFishOneAtATimeSoEverySetCanBeHalved) {
  // 22 is the largest set that the level table above expects.
  ASSERT_GE(game.Fishs.size(), 22U);
  std::vector<float> lines;
  for (const Ref<Node>& fish : game.Fishs) {
    // The pole reaches both ways from the middle, so directions 180 degrees apart are one line.
    // Adding 180 first keeps negative angles from giving negative remainders: -30 becomes 150.
    lines.push_back(std::fmod(angleOf(fish->get<splitting_fish::PoleShy>().home) + 180, 180.0f));
  }
  std::ranges::sort(lines);
  // Repeating the first line half a turn on closes the circle, so the gap between the last and the
  // first is measured too. With 22 fish the mean gap is 180 / 22, about 8.2 degrees, so 7.5 allows
  // little unevenness.
  lines.push_back(lines.front() + 180);
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i] - lines[i - 1], 7.5f);
}

TEST_F(SplittingFish, AnUnequalSplitEndsTheRoundAndTheLevelMultipliesTheScore) {
  app.waitOutCounter();
  for (int i = 0; i < 7; ++i) {
    split(true);
    app.wait(1.2);
  }
  EXPECT_EQ(app.look().text("P_LevelText"), "Level 2");
  EXPECT_EQ(std::ranges::count_if(game.imgL, [](const Ref<Image>& mark) { return mark->node().alpha == 1; }), 2);

  split(false);
  app.wait(0.5);
  const View view = app.look();
  const int one = numberIn(view.text("CheckerNote1/Count"));
  const int other = numberIn(view.text("CheckerNote2/Count"));
  EXPECT_NE(one, other);
  EXPECT_EQ(one + other, std::ssize(view.all("Fish/Body")));
  app.waitForFinalPanel();
  // Seven equal splits at 200 each make 1400, and level 2 doubles that.
  EXPECT_EQ(app.look().text("PointsText"), "2800 Points");
}

// Turned at once after the tap, the pole would bring every fish into both areas while they count.
TEST(SplittingFishCheck, ThePoleFlickedRoundDuringTheCountChangesNoVerdict) {
  constexpr float kGrip = 420;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    GameApp app("SplittingFish", seed);
    app.waitOutCounter();
    app.think();
    // Returns the number of fish in the set, which the two notes must still add up to after the
    // spin.
    const int fish = speed_moves::turnPole(app, false);
    app.think(0.3);
    const Vec2 pivot = app.look().get("Separator/Middle").centre();
    const float start = app.look().get("Separator").angle;
    // A point 420 from the pivot, on the pole's line when the turn is 0 and at its opposite end
    // when it is 180.
    const auto grip = [&](float turn) { return pivot + kGrip * rotated({1, 0}, -(start + turn)); };
    app.tap("Separator/Middle");
    app.down(grip(0));
    // Steps of 60 degrees lead the pole round one way; a single jump of 180 would leave the
    // direction open.
    for (const float turn : {60, 120, 180}) app.move(grip(turn));
    app.up(grip(180));
    app.wait(0.2);

    const View view = app.look();
    EXPECT_TRUE(view.shows("NotcorrectAnim"));
    const int one = numberIn(view.text("CheckerNote1/Count"));
    const int other = numberIn(view.text("CheckerNote2/Count"));
    EXPECT_NE(one, other);
    EXPECT_EQ(one + other, fish);
    EXPECT_EQ(GameManager_FishDivider::instance->Score, 0);
  }
}

TEST_F(SplittingFish, TapsOnTheMiddleBeforePlayOrDuringACheckAreIgnored) {
  app.tap("Separator/Middle");
  app.waitOutCounter();
  EXPECT_EQ(game.Score, 0);
  split(true);
  // Four taps in 0.8 seconds fall on a check that is under way. A second check would change the
  // score of 200, or end the round.
  for (int i = 0; i < 4; ++i) {
    app.tap("Separator/Middle");
    app.wait(0.2);
  }
  app.wait(1);
  EXPECT_EQ(game.Score, 200);
  EXPECT_TRUE(game.gameplay());
}

TEST_F(SplittingFish, APauseHidesThePondAndHoldsTheCheck) {
  app.waitOutCounter();
  split(true);
  app.key(Key::Escape);
  // Longer than a check needs, so a score still at 0 shows that it was held and not just
  // unfinished.
  app.wait(3);
  EXPECT_FALSE(app.look().shows("Fish/Body") || app.look().shows("Separator"));
  EXPECT_EQ(game.Score, 0);
  app.press("btnResume");
  app.wait(0.5);
  EXPECT_EQ(game.Score, 200);
  // Half of the eight fish that level 1 deals.
  EXPECT_EQ(app.look().text("CheckerNote1/Count"), "4");
}

// The clock lets a pending check finish, and its points count in the result.
TEST_F(SplittingFish, ACheckPendingAtTheEndOfTheClockCountsButNoPauseOutlivesIt) {
  app.waitOutCounter();
  split(true);
  // Leaves the clock a hundredth of a second, so it runs out with the check still pending and the
  // pause just asked for.
  game.Timer = 0.01f;
  app.key(Key::Escape);
  app.waitForFinalPanel();
  EXPECT_EQ(app.look().text("PointsText"), "200 Points");
  EXPECT_FALSE(app.look().shows("Fish/Body") || app.look().shows("btnResume"));
}

TEST(FishDividerController, MovesBetweenItsThreePlacesByTheTriggersName) {
  TestApp app([](Node& root) {
    auto& mover = root.addChild("Fish").add<FishDividerController>();
    mover.NewPosition1 = {0, 1};
    mover.NewPosition2 = {0, -1};
    root.addChild("Trigger").add<Collider>().radius = 1;
  });
  auto& mover = TestApp::find<FishDividerController>();
  auto& trigger = TestApp::find<Collider>();
  // Up leads from the start to 1 and, from there, to -1; Down leads from -1 to 1 and, from the
  // start, to -1. Other names leave the mover where it is, and SeparatorOrg brings it back to 0.
  // The order matters, as each step begins where the last one ended.
  const std::pair<const char*, float> steps[] = {{"SeparatorUp", 1}, {"SeparatorUp", -1}, {"SeparatorDown", 1},
                                                 {"Other", 1},       {"SeparatorOrg", 0}, {"SeparatorDown", -1}};
  for (const auto& [name, y] : steps) {
    trigger.node().name = name;
    mover.onTriggerEnter(trigger);
    app.wait(0.45);
    EXPECT_NEAR(mover.node().position().y, y, 1e-3) << name;
  }
}

}  // namespace
