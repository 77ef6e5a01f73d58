#include "games/frame/scene.h"

#include "games/flex/brain_shift/brain_shift.h"

using namespace widgets;

namespace brain_shift {
namespace {

constexpr Vec2 kCardSize{800, 400};
constexpr float kMiddleY = 90;
constexpr float kCardY = 245;
constexpr float kQuestionY = 530;

/// Lays the paper under its label while that shows a card, and fades its question away while the card is elsewhere.
class Paper : public Component {
 public:
  Paper(GameRoundFrame& game, Node& question) : game_(game), question_(question) {}

 private:
  static constexpr float kFadePerSecond = 3;

  void onLateFrame() override {
    const bool dealt = !node().child(0).get<Text>().text.empty();
    node().get<Image>().setEnabled(dealt);
    question_->alpha =
        dealt || !game_->gameplay() ? 1 : std::max(0.0f, question_->alpha - kFadePerSecond * deltaTime());
  }

  Ref<GameRoundFrame> game_;
  Ref<Node> question_;
};

/// One of the two places, above (1) or below (-1) the middle, with its question on the outer side.
Text& place(const RoundScene& scene, const char* name, TextKey question, float side) {
  Node& canvas = scene.canvas;
  Text& caption =
      label(canvas, "Question", question, {0, kMiddleY + side * kQuestionY}, {theme::kContentWidth, 140}, 54);
  const Vec2 at{0, kMiddleY + side * kCardY};
  box(canvas, "Place", at, kCardSize, theme::kWhite.withAlpha(0.3f), theme::kCardRadius);
  Node& paper = card(canvas, "Card", at, kCardSize).node();
  Text& text = label(paper, name, "", {0, 6}, kCardSize, 220);
  // Quicksand's I is a bare stroke and its O hardly differs from a 0; next to digits they must be told apart.
  text.font = "Noto Sans";
  pulseOnChange(text.node());
  paper.add<Paper>(scene.game, caption.node());
  return text;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_BrainShift>();
  const RoundScene scene =
      buildRound(root, game, {.backdrop = backdropOf("BrainShift"), .markOffset = {0, kMiddleY / 2}});

  game.txtNumberChecker = place(scene, "txtNumberChecker", &Texts::Is_the_number_divisible_by_3, 1);
  game.txtLetterChecker = place(scene, "txtLetterChecker", &Texts::Is_the_letter_a_vowel, -1);

  const YesNo answers = yesNoButtons(scene.canvas);
  answers.yes.onClick(game, &GameManager_BrainShift::btnYes);
  answers.no.onClick(game, &GameManager_BrainShift::btnNo);
}

}  // namespace brain_shift
