/*
 * Plays one round with a wrong, a right and another wrong answer, to show that late answers count
 * while the ending happens once.
 */
#include "games/flex/brain_color_match/brain_color_match.h"

#include "tests/support/test_app.h"

namespace {

TEST(BrainColorMatch, AnswersAfterAWrongOneStillCountButTheRoundEndsOnce) {
  TestApp app({.interstitials = false});
  app.openGame("BrainColorMatch");
  app.waitFor("txtMeaning");
  const auto& game = TestApp::find<GameManager_BrainColorMatch>();
  const auto answer = [&](bool right) {
    // The word's place in the list of names picks its colour; yes is right when the ink has that
    // colour.
    const auto meant = std::ranges::find(brain_color_match::ColorText, game.txtMeaning->text);
    const bool yes = game.ColorsArray[meant - brain_color_match::ColorText.begin()] == game.txtColor->color;
    app.tap(yes == right ? "btnYes" : "btnNo");
    app.wait(0.2);
  };
  const auto adRequests = [&] { return app.count(LogKind::Ad, "load interstitial Default"); };
  const int requestsBefore = adRequests();
  answer(false);
  answer(true);
  answer(false);
  app.wait(5);
  // Two wrong answers, yet one new request: the round's end ran once.
  EXPECT_EQ(adRequests(), requestsBefore + 1);
  EXPECT_EQ(app.look().text("PointsText"), "100 Points");
  EXPECT_EQ(prefs().getInt("BestCorrectColorMatch"), 1);
}

}  // namespace
