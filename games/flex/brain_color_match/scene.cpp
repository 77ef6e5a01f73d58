/*
 * Builds the colour-word game: two cards with an equals sign between them, and yes and no buttons.
 * `build` hands the manager the inks and both word labels, which it then fills and colours for
 * each question.
 */
#include "games/frame/scene.h"

#include "games/flex/brain_color_match/brain_color_match.h"

using namespace widgets;

namespace brain_color_match {
namespace {

// An answer is judged by index, not by colour, so an ink out of step with `ColorText` would make
// right answers wrong.
constexpr std::array<Color, ColorText.size()> kInks{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0.9215686f, 0.0156863f}, {0, 0, 0}}};
constexpr Vec2 kCardSize{860, 440};
constexpr float kMiddleY = -10;
constexpr float kCardY = 270;

/// A card above (1) or below (-1) the middle, with its caption over its word.
Text& wordCard(Node& canvas, const char* name, TextKey caption, float side) {
  // At 270 either way from -10, the cards span 40 to 480 and -500 to -60, which leaves a gap of
  // 100.
  Node& paper = card(canvas, "Card", {0, kMiddleY + side * kCardY}, kCardSize).node();
  label(paper, "Caption", caption, {0, 140}, {kCardSize.x - 80, 70}, 50, theme::kSoftInk);
  Text& word = label(paper, name, "", {0, -30}, {kCardSize.x, 260}, 200);
  pulseOnChange(word.node(), 1.08f);
  return word;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_BrainColorMatch>();
  const RoundScene scene =
      buildRound(root, game, {.backdrop = backdropOf("BrainColorMatch"), .markOffset = {0, kMiddleY / 2}});
  prompt(scene.canvas, Caption::step(&Texts::Check_if_the_text_on_the_top));

  game.ColorsArray = kInks;
  game.txtMeaning = wordCard(scene.canvas, "txtMeaning", &Texts::Meaning, 1);
  game.txtColor = wordCard(scene.canvas, "txtColor", &Texts::Text_Color, -1);
  // No ground sets off both pure yellow and pure blue, so the letters bring their own edge.
  game.txtColor->outline = 4;
  game.txtColor->outlineColor = theme::kInk;

  // At 132 across, it laps over each card by 16.
  Node& sign = disc(scene.canvas, "Equals", {0, kMiddleY}, 132, theme::kInk).node();
  label(sign, "Label", "=", {0, 4}, Vec2(132), 96, theme::kWhite);

  const YesNo answers = yesNoButtons(scene.canvas);
  answers.yes.onClick(game, &GameManager_BrainColorMatch::btnYes);
  answers.no.onClick(game, &GameManager_BrainColorMatch::btnNo);
}

}  // namespace brain_color_match
