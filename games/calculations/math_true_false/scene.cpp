/*
 * Builds the true-or-false game: a card with the equation, an equals sign and the proposed result,
 * and yes and no buttons wired to the manager.
 */
#include "games/frame/scene.h"

#include "games/calculations/math_true_false/math_true_false.h"

using namespace widgets;

namespace math_true_false {
namespace {

constexpr Vec2 kCardSize{theme::kContentWidth, 560};
constexpr float kCardY = 20;
constexpr float kDigitSize = 132;
constexpr Vec2 kResultSize{270, 240};

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_MathTrueFalse>();
  // The mark stands halfway up to the card's top edge: (20 + 280) / 2 = 150.
  RoundScene scene = buildRound(
      root, game, {.backdrop = backdropOf("MathTrueFalse"), .markOffset = {0, (kCardY + kCardSize.y / 2) / 2}});
  game.CorrectAnswerText = scene.pill("CorrectAnswerText", &Texts::Correct, "0");
  prompt(scene.canvas, Caption::step(&Texts::Tap_Yes_if_the_answer_is_right));

  Node& paper = card(scene.canvas, "Card", {0, kCardY}, kCardSize).node();
  // Runs from -460 to 60, for texts as long as "10  x  10".
  game.txtEquation = label(paper, "txtEquation", "", {-200, 0}, {520, 170}, kDigitSize);
  label(paper, "Equals", "=", {100, 0}, {110, 170}, kDigitSize, theme::kSoftInk);
  // Has to hold three digits, as 10 x 10 with a miss of 3 can propose 103.
  Node& result = box(paper, "Result", {310, 0}, kResultSize, theme::kMist, 44).node();
  game.txtAnswer = label(result, "txtAnswer", "", {0, 0}, kResultSize, kDigitSize);
  pulseOnChange(game.txtEquation->node(), 1.08f);
  pulseOnChange(game.txtAnswer->node());

  const YesNo answers = yesNoButtons(scene.canvas);
  answers.yes.onClick(game, &GameManager_MathTrueFalse::btnAnswerYes);
  answers.no.onClick(game, &GameManager_MathTrueFalse::btnAnswerNo);
}

}  // namespace math_true_false
