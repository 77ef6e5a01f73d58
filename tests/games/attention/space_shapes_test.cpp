/*
 * Checks the odd-shape-out game, partly through its pay and board-size rules alone and partly in
 * rounds played on screen. The app subclass stores the chosen level before it loads the play
 * scene, then waits until shapes can be tapped. Its answers find the odd shape by looking at the
 * board, so they work on any draw.
 */
#include "games/attention/space_shapes/space_shapes.h"

#include <climits>
#include <set>

#include "tests/players/attention/levels.h"
#include "tests/support/test_app.h"

namespace space_shapes {
namespace {

class Sky : public TestApp {
 public:
  explicit Sky(int level) : TestApp({.interstitials = false}) {
    waitForScene(kMainMenuScene);
    prefs().setInt(kChosenLevelKey, level);
    load(kPlayScene);
    wait(3.5);
  }

  void answer(bool right) {
    tap(right ? oddShape(look()).value().centre() : look().get("Pos").centre());
    wait(1.7);
  }

  // Counts different sprites, not shapes: a board of one main kind and its odd shape gives 2.
  std::size_t kindsShown() {
    std::set<std::string> kinds;
    for (const Seen& seen : look().objects) {
      if (seen.path.starts_with("Canvas/Board/")) kinds.insert(seen.sprite);
    }
    return kinds.size();
  }
};

TEST(SpaceShapes, PayRisesAfterFiveInARowAndNeverFalls) {
  Pay pay{100};
  std::vector<int> paid;
  // Seven right taps pay 100 five times and 200 twice. The wrong one restarts the count but keeps
  // the 200, so five more pay 200 and only the sixth pays 300.
  for (const char tap : std::string("rrrrrrrwrrrrrr")) tap == 'r' ? paid.push_back(pay.right()) : pay.wrong();
  EXPECT_EQ(paid, (std::vector{100, 100, 100, 100, 100, 200, 200, 200, 200, 200, 200, 200, 300}));
}

TEST(SpaceShapes, TheBoardGrowsWithTheScore) {
  Random random(1);
  for (const auto& [score, most] : {std::pair{500, 9}, {501, 14}, {1500, 14}, {1501, 18}}) {
    std::set<int> counts;
    // With 300 draws both ends of the range turn up, so the smallest and largest counts can be
    // compared exactly.
    for (int draw = 0; draw < 300; ++draw) counts.insert(drawMainCount(score, random));
    EXPECT_EQ(std::pair(*counts.begin(), *counts.rbegin()), std::pair(5, most)) << score;
  }
}

TEST(SpaceShapes, SixteenRightTapsAndNoWrongOneOpenTheNextLevel) {
  for (const auto& [right, wrong, opens] : {std::tuple{16, false, true}, {15, false, false}, {16, true, false}}) {
    Sky sky(10);
    if (wrong) sky.answer(false);
    for (int tap = 0; tap < right; ++tap) sky.answer(true);
    sky.waitFor("PointsText", 100);
    EXPECT_EQ(numberIn(sky.look().text("CorrectText")), right);
    sky.press("btnMoreGames");
    sky.waitForScene(kLevelSelectScene);
    EXPECT_EQ(sky.look().canTap("Shapes11"), opens);
    EXPECT_TRUE(sky.look().canTap("Shapes1"));
  }
}

TEST(SpaceShapes, TheSecondKindJoinsAboveAHundredPointsAndFadesForWhoeverIsStuck) {
  Sky sky(2);
  sky.answer(true);
  EXPECT_EQ(sky.kindsShown(), 2U);
  sky.answer(true);
  EXPECT_EQ(sky.kindsShown(), 3U);
  sky.wait(11);
  EXPECT_EQ(sky.kindsShown(), 2U);
  EXPECT_EQ(oddShape(sky.look()).value().name, "Unique");
}

TEST(SpaceShapes, ASecondTapOnOneBoardIsIgnoredAndTheBackKeyLeaves) {
  Sky sky(INT_MAX);
  sky.tap("Unique");
  // No wait comes between the taps, so both meet the same board and only one may pay.
  sky.tap("Unique");
  EXPECT_EQ(sky.look().text("ScoreText"), "10");
  sky.key(Key::Escape);
  sky.waitForScene(kLevelSelectScene);
}

}  // namespace
}  // namespace space_shapes
