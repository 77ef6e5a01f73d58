/*
 * Plays the fruit game through its yes and no buttons. The fixture reads the one pictogram on
 * screen, whose node name serves as the food's name, and judges its first letter, so a test can
 * answer rightly or wrongly on purpose. One test walks two whole passes over the foods, the other
 * follows a wrong answer through to the final panel.
 */
#include "games/flex/brain_fruits/brain_fruits.h"

#include <set>

#include "games/flex/vowels.h"
#include "tests/support/test_app.h"

namespace {

struct BrainFruits : testing::Test {
  BrainFruits() {
    app.openGame("BrainFruits");
    app.wait(3);
  }

  static GameManager_BrainFruits& game() { return TestApp::find<GameManager_BrainFruits>(); }
  std::string food() {
    const auto shown = app.look().where([](const Seen& seen) { return seen.sprite.starts_with("pictograms/"); });
    EXPECT_EQ(shown.size(), 1);
    return shown.at(0).name;
  }
  // Yes is right for a vowel. For a vowel and right = false the comparison is true == false, so
  // btnNo is tapped.
  void answer(bool right) { app.tap(isVowel(food().front()) == right ? "btnYes" : "btnNo"); }

  TestApp app;
};

TEST_F(BrainFruits, EveryFoodComesOnceInEachPassAndAboutHalfBeginWithAVowel) {
  const std::size_t foods = game().StartFoods.size();
  EXPECT_GE(foods, 24);
  for (int pass = 0; pass < 2; ++pass) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < foods; ++i, app.wait(0.4)) {
      seen.insert(food());
      answer(true);
    }
    // The set swallows repeats, so it reaches the full size only if no food came twice in the
    // pass.
    EXPECT_EQ(seen.size(), foods);
    EXPECT_NEAR(std::ranges::count_if(seen, [](const std::string& name) { return isVowel(name[0]); }), foods / 2.0, 2);
  }
}

TEST_F(BrainFruits, AWrongAnswerShowsTheNameAndNoFoodIsAnsweredTwice) {
  const std::string first = food();
  EXPECT_FALSE(app.look().shows("txtFoodName"));
  answer(false);
  app.wait(1.8);
  EXPECT_EQ(app.look().text("txtFoodName"), first);
  answer(true);
  app.wait(0.3);
  EXPECT_FALSE(app.look().shows("txtFoodName"));
  EXPECT_NE(food(), first);

  // The second tap follows with no wait, on a food already answered; the "1 Food" at the end shows
  // that it did not count.
  answer(true);
  answer(true);
  app.wait(45);
  app.waitForFinalPanel();
  EXPECT_EQ(app.look().text("PointsText"), "50 Score");
  EXPECT_EQ(app.look().text("CorrectText"), "1 Food");
}

}  // namespace
