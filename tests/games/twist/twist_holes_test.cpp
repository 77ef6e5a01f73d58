/*
 * Solves a trial through the screen and goes on tapping to leave a ring in the air when the next
 * deal comes. A second test lets a round run out with no match made.
 */
#include "games/twist/twist_holes/twist_holes.h"

#include "games/twist/twist_holes/towers.h"
#include "tests/players/twist/towers.h"
#include "tests/support/game_app.h"

namespace {

TEST(TwistHoles, ATrialCountsOnceAndTheNextDealLetsGoOfTheHeldRing) {
  GameApp app("TwistHoles");
  app.think(1);
  const std::vector<int> taps = tower_moves::solution(app.look());
  for (const int tower : taps) tower_moves::tapTower(app, tower);
  // Starts with the solution complete; an odd number of taps on one tower ends with its ring
  // lifted. The trial must still count once, from 1 to 2.
  for (int liftDropLift = 0; liftDropLift < 3; ++liftDropLift) tower_moves::tapTower(app, taps.back());
  const GameManager_TwistHoles& game = *GameManager_TwistHoles::Instance;
  ASSERT_TRUE(game.CurrentRing);

  app.wait(1);
  EXPECT_EQ(app.look().text("TrailText"), "2");
  EXPECT_FALSE(game.CurrentRing);
  for (const auto& side : {game._playRings, game._staticRings}) {
    for (const Ref<Node>& ring : side) {
      // Rings rest half a unit apart from -1 upwards: the first at -1, the second at -0.5. One
      // still held from the old trial would be off this grid.
      const float height = -1 + 0.5f * static_cast<float>(ring->siblingIndex() - RingHolder::kFirstRingChild);
      EXPECT_EQ(ring->localPosition(), Vec2(0, height)) << ring->path();
    }
  }
}

TEST(TwistHoles, ARoundWithoutAMatchStoresTheFirstTrialAndSaysSo) {
  GameApp app("TwistHoles");
  app.wait(101);
  EXPECT_EQ(prefs().getInt("BestMovesTwistHoles"), 1);
  const View view = app.look();
  EXPECT_EQ(view.text("PointsText"), "0 Correct");
  EXPECT_EQ(view.text("BestCorrectText"), "Past Best: TRIAL 1");
}

}  // namespace
