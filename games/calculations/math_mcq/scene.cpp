/*
 * Builds the four-choice equation game: a card with a place for each number and the operator, and
 * a grid of buttons. `build` gives the manager the labels and buttons that it fills for each
 * question. A `GapBox` on each place watches its own label, so the manager need not say which
 * element is hidden.
 */
#include "games/frame/scene.h"

#include "games/calculations/math_mcq/math_mcq.h"

using namespace widgets;

namespace math_mcq {
namespace {

constexpr Vec2 kCardSize{theme::kContentWidth, 520};
constexpr float kCardY = 130;
constexpr float kDigitSize = 132;
constexpr float kElementHeight = 220;
constexpr float kChoiceGap = 48;
// Two of these and one gap fill the content width.
constexpr Vec2 kChoiceSize{(theme::kContentWidth - kChoiceGap) / 2, theme::kAnswerHeight};

/// Lays a gold box under its label while that is the gap.
class GapBox : public Component {
  // Relies on the label being the first child, which `element` sees to.
  void onLateFrame() override { node().get<Image>().setEnabled(node().child(0).get<Text>().text == kGap); }
};

Text& element(Node& paper, const char* name, float x, float width) {
  Node& place = box(paper, "Place", {x, 0}, {width, kElementHeight}, theme::kGold, 40).node();
  Text& text = label(place, name, "", {0, 0}, place.size(), kDigitSize);
  pulseOnChange(text.node());
  place.add<GapBox>();
  return text;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_MathMCQ>();
  // The mark stands at half the height of the card's top edge: (130 + 260) / 2 = 195.
  RoundScene scene =
      buildRound(root, game, {.backdrop = backdropOf("MathMCQ"), .markOffset = {0, (kCardY + kCardSize.y / 2) / 2}});
  game.CorrectAnswerText = scene.pill("CorrectAnswerText", &Texts::Correct, "0");
  prompt(scene.canvas, Caption::step(&Texts::Tap_the_right_option_from_the));

  Node& paper = card(scene.canvas, "Card", {0, kCardY}, kCardSize).node();
  // The places nearly touch: this one ends at -345 + 88 = -257 and the next begins at -185 - 70 =
  // -255.
  game.txtNumber1 = element(paper, "txtNumber1", -345, 176);
  game.txtOperator = element(paper, "txtOperator", -185, 140);
  game.txtNumber2 = element(paper, "txtNumber2", -25, 176);
  label(paper, "Equals", "=", {132, 0}, {110, kElementHeight}, kDigitSize, theme::kSoftInk);
  // Wider than the others, as 12 x 12 makes a three-digit 144.
  game.txtAnswer = element(paper, "txtAnswer", 318, 236);

  const Vec2 pitch = kChoiceSize + kChoiceGap;
  Node& choices = group(scene.canvas, "Choices", {0, theme::kAnswerY + pitch.y / 2});
  for (int i = 0; i < kChoices; ++i) {
    game.btnChoice[i] = button(choices, "btnChoice" + std::to_string(i + 1), "", gridCell(i, 2, 2, pitch), kChoiceSize,
                               theme::kBlue, 116)
                            .onClick(game, &GameManager_MathMCQ::btnAnswer)
                            .node();
  }
}

}  // namespace math_mcq
