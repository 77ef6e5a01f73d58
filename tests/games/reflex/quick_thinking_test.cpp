/*
 * Plays two turns of the game and times, on the app's own clock, how long the 24 pink circles last
 * while one of them is tapped twice.
 */
#include "games/reflex/quick_thinking/quick_thinking.h"

#include "tests/support/game_app.h"

using namespace quick_thinking;

namespace {

TEST(QuickThinking, OnlyAPinkCircleScoresAndItsFirstPhaseHasALengthOfItsOwn) {
  GameApp app("QuickThinking");
  GameManager_Quickthinking& game = *GameManager_Quickthinking::instance;
  game._maxButtons = 30;  // More than there are.
  game._resetTimer = 0.5f;
  game._turnTimer = 2;
  const auto pinkCircles = [] { return findAllTagged(kPinkTag).size(); };
  // The taps run inside the measured span, so the length covers the whole pink phase, from 24
  // circles to none.
  const auto timeTurn = [&](const std::function<void()>& meanwhile) {
    app.waitUntil([&] { return pinkCircles() == 24; }, "a turn");
    const double since = app.time();
    meanwhile();
    app.waitUntil([&] { return pinkCircles() == 0; }, "white circles");
    return app.time() - since;
  };
  // The second tap meets a circle that is no longer pink, so the count is 24 - 1 = 23.
  const auto doubleTap = [&] {
    app.tap("Circle5");
    app.tap("Circle5");
    EXPECT_EQ(pinkCircles(), 23U);
  };

  app.tap("Circle1");
  EXPECT_NEAR(timeTurn(doubleTap), 1.5, 0.04);
  EXPECT_NEAR(timeTurn(doubleTap), 0.5, 0.04);
  EXPECT_EQ(app.look().text("ScoreText"), "150");
}

}  // namespace
