/*
 * Answers cards in the speed matching games by comparing the card in sight with the one before it.
 * It checks that early and wrong answers leave the score alone, and that the end of a round clears
 * the table.
 */
#include "tests/players/speed/moves.h"
#include "tests/support/game_app.h"

namespace {

TEST(SpeedMatch, AWrongAnswerCostsNothingAndAnEarlyOneDoesNotCount) {
  GameApp app("SpeedMatch");
  app.think();
  std::string before = speed_moves::cardShown(app.look());
  app.tap("btnYes");
  app.tap("btnNo");
  app.think();
  EXPECT_EQ(speed_moves::cardShown(app.look()), before);
  app.waitOutCounter();

  // The old card's face and the new one's are never in sight together.
  app.afterFrame = [&] { EXPECT_LE(app.look().all("Face/Picture").size(), 1U); };
  for (const bool right : {true, false, false, true, false}) {
    const std::string now = speed_moves::cardShown(app.look());
    // std::exchange hands back the previous card while storing the new one. The inner comparison
    // says whether they match, and the outer one flips the button when a wrong answer is wanted.
    // Two right answers out of five make 200.
    app.tap((std::exchange(before, now) == now) == right ? "btnYes" : "btnNo");
    app.think();
  }
  EXPECT_EQ(app.look().text("ScoreText"), "200");
}

TEST(SpeedMatch, TheEndClearsTheTableAndTheBackKeyLeavesFromTheResult) {
  GameApp app("SpatialSpeedMatch");
  app.wait(45);
  app.waitForFinalPanel();
  EXPECT_FALSE(app.look().shows("Face/Picture") || app.look().shows("btnYes") || app.look().shows("Prompt"));
  app.key(Key::Escape);
  app.waitUntil([&] { return app.look().canTap("SpatialSpeedMatch/START"); }, "the game's card");
}

}  // namespace
