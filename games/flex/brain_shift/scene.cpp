#include "games/frame/scene.h"

#include "games/flex/brain_shift/brain_shift.h"

using namespace widgets;

namespace brain_shift {
namespace {

constexpr Vec2 kCardSize{800, 400};
constexpr float kMiddleY = 90;
constexpr float kCardY = 245;
constexpr float kQuestionY = 530;

/// Lays the paper under its label only while that shows a card.
class Paper : public Component {
  void onLateFrame() override { node().get<Image>().setEnabled(!node().child(0).get<Text>().text.empty()); }
};

/// One of the two places, above (1) or below (-1) the middle, with its question on the outer side.
Text& place(Node& canvas, const char* name, TextKey question, float side) {
  label(canvas, "Question", question, {0, kMiddleY + side * kQuestionY}, {theme::kContentWidth, 140}, 54);
  const Vec2 at{0, kMiddleY + side * kCardY};
  box(canvas, "Place", at, kCardSize, theme::kWhite.withAlpha(0.3f), theme::kCardRadius);
  Node& paper = card(canvas, "Card", at, kCardSize).node();
  Text& text = label(paper, name, "", {0, 6}, kCardSize, 220);
  // Quicksand's I is a bare stroke and its O hardly differs from a 0; next to digits they must be told apart.
  text.font = "Noto Sans";
  pulseOnChange(text.node());
  paper.add<Paper>();
  return text;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_BrainShift>();
  const RoundScene scene =
      buildRound(root, game, {.backdrop = backdropOf("BrainShift"), .markOffset = {0, kMiddleY / 2}});

  game.txtNumberChecker = place(scene.canvas, "txtNumberChecker", &Texts::Is_the_number_divisible_by_3, 1);
  game.txtLetterChecker = place(scene.canvas, "txtLetterChecker", &Texts::Is_the_letter_a_vowel, -1);

  const YesNo answers = yesNoButtons(scene.canvas);
  answers.yes.onClick(game, &GameManager_BrainShift::btnYes);
  answers.no.onClick(game, &GameManager_BrainShift::btnNo);
}

}  // namespace brain_shift
