/*
 * Checks the two equation games, mostly by drawing thousands of questions from a fixed seed and
 * examining what comes out. The last test plays a round on screen to see what taps do after a
 * mistake.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/calculations/math_mcq/math_mcq.h"
#include "games/calculations/math_true_false/math_true_false.h"
#include "tests/support/test_app.h"

namespace {

using testing::ElementsAre;
using testing::Key;

constexpr int kDraws = 4000;

TEST(MathTrueFalse, HalfOfTheClaimsAreTrueAndTheOthersMissByTwoOrThree) {
  Random random(1);
  std::map<int, int> misses;
  int largest = 0;
  for (int i = 0; i < kDraws; ++i) {
    const math_true_false::Claim claim = math_true_false::drawClaim(random);
    ++misses[claim.proposed - claim.equation.Answer];
    largest = std::max(largest, claim.equation.Answer);
    ASSERT_GE(claim.equation.Answer, 0);
  }
  // The map is sorted by key, so this lists exactly the misses that occur: none of 1, and none
  // beyond 3.
  EXPECT_THAT(misses, ElementsAre(Key(-3), Key(-2), Key(0), Key(2), Key(3)));
  // Of 4000 claims, 2000 should be true, give or take 200.
  EXPECT_NEAR(misses[0], kDraws / 2, kDraws / 20);
  EXPECT_EQ(largest, 100);
}

TEST(MathMCQ, AHiddenNumberIsOnceAmongFourDifferentChoicesCloseToIt) {
  Random random(1);
  std::set<std::ptrdiff_t> places;
  for (int i = 0; i < kDraws; ++i) {
    const math_mcq::Question question = math_mcq::drawQuestion(random);
    // Questions that hide the operator offer signs, which can't be read as numbers below.
    if (question.hidden == math_mcq::Element::Operator) continue;
    ASSERT_EQ(std::set(question.choices.begin(), question.choices.end()).size(), 4);
    for (const std::string& choice : question.choices) ASSERT_NEAR(std::stoi(choice), std::stoi(question.Q()), 3);
    // Were the hidden number absent, the search would stop at the end and add place 4, which the
    // final check rejects.
    places.insert(std::ranges::find(question.choices, question.Q()) - question.choices.begin());
  }
  EXPECT_THAT(places, ElementsAre(0, 1, 2, 3));
}

TEST(MathMCQ, EveryOperatorThatMakesTheEquationTrueIsRight) {
  // Some equations hold under two signs: 2 and 2 make 4 by sum or product, and 4 and 2 make 2 by
  // difference or quotient. Both must then be accepted, whichever was drawn.
  const std::pair<calculations::Equation, std::string> cases[] = {{{2, "+", 2, 4}, "+x"},
                                                                  {{4, "-", 2, 2}, "-/"},
                                                                  {{7, "x", 1, 7}, "x/"},
                                                                  {{3, "-", 2, 1}, "-"},
                                                                  {{5, "-", 5, 0}, "-"}};
  for (const auto& [equation, expected] : cases) {
    const math_mcq::Question question{equation, math_mcq::Element::Operator};
    std::string accepted;
    for (const char* sign : {"+", "-", "x", "/"}) accepted += question.accepts(sign) ? sign : "";
    EXPECT_EQ(accepted, expected) << equation.Number1 << " ? " << equation.Number2;
  }
}

TEST(MathMCQ, NoChoiceCountsAfterAWrongOne) {
  TestApp app({.interstitials = false});
  app.openGame("MathMCQ");
  app.waitFor("txtOperator");
  const auto& game = TestApp::find<GameManager_MathMCQ>();
  // Goes through the buttons in turn until one is wrong; right answers hit on the way may score,
  // so the score is read only afterwards.
  for (int choice = 0; !app.look().shows("WrongPopup/Mark"); ++choice)
    app.tap("btnChoice" + std::to_string(choice % 4 + 1));
  const int score = game.Score;
  // Tapping all four is sure to include the right choice, which must add nothing now.
  for (const char* choice : {"btnChoice1", "btnChoice2", "btnChoice3", "btnChoice4"}) app.tap(choice);
  app.waitForFinalPanel();
  EXPECT_EQ(game.Score, score);
}

}  // namespace
