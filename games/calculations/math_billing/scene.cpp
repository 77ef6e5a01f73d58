/*
 * Builds the bill game's scene: a round frame, a paper with two text columns, and two rows of
 * answer buttons. `build` hands the columns and rows to the manager, which fills them for each
 * bill. The manager does not steer the highlight: `OwnLine` reads the printed amounts and moves
 * its box to fit.
 */
#include "games/frame/scene.h"

#include <algorithm>

#include "games/calculations/math_billing/bill.h"
#include "games/calculations/math_billing/math_billing.h"

using namespace widgets;

namespace math_billing {
namespace {

constexpr Vec2 kPaperSize{860, 1120};
constexpr Vec2 kPrintSize{700, 860};
constexpr float kFontSize = 72;
constexpr float kLinePitch = 76;
constexpr Color kOwnLineColor = Color::hex(0xFFEDB8);

/// Keeps its node behind the line whose amount is asked for.
class OwnLine : public Component {
 public:
  explicit OwnLine(Text& amounts) : amounts_(amounts) {}

 private:
  void onLateFrame() override {
    const std::string_view text = amounts_->text;
    const auto breaks = [](std::string_view part) { return static_cast<float>(std::ranges::count(part, '\n')); };
    node().get<Image>().setEnabled(!text.empty());
    // Counted in breaks from the middle of the text. A three-line bill has 6, so the box goes to
    // (3 - 0) * 76 = 228 for the first line, (3 - 2) * 76 = 76 for the second and -76 for the
    // third.
    node().anchoredPosition.y = (breaks(text) / 2 - breaks(text.substr(0, text.find(kUnknownAmount)))) * kLinePitch;
  }

  Ref<Text> amounts_;
};

/// Neither column may shrink or wrap, or the two would fall out of line; so each is far wider than the print, which
/// cuts the rule to length.
Text& column(Node& print, const char* name, Align align) {
  // A column is 1400 wide, so a centre at 350 puts its left edge at 350 - 700 = -350, which is the
  // print's left edge. A centre at -350 does the same on the right.
  const float x = (align == Align::Left ? 1 : -1) * kPrintSize.x / 2;
  Text& text = label(print, name, "", {x, 0}, {2 * kPrintSize.x, kPrintSize.y}, kFontSize, theme::kSoftInk);
  text.align = align;
  text.bestFit = false;
  text.lineHeight = kLinePitch / kFontSize;
  return text;
}

Node& answerButtons(Node& canvas, const std::string& name, int count, GameManager_MathBilling& game) {
  constexpr float kGap = 36;
  const float pitch = (theme::kContentWidth + kGap) / static_cast<float>(count);
  // `GenBill` picks a row by its number of children, so nothing but the answer buttons may go in
  // here.
  Node& row = group(canvas, name, {0, theme::kAnswerY});
  for (int i = 0; i < count; ++i) {
    button(row, name + std::to_string(i + 1), "", gridCell(i, count, 1, {pitch, 0}),
           {pitch - kGap, theme::kAnswerHeight}, theme::kBlue, 96)
        .onClick(game, &GameManager_MathBilling::btnAnswer);
  }
  row.setActive(false);
  return row;
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_MathBilling>();
  // The marks stand above the finger, between the next bill and its choices.
  RoundScene scene =
      buildRound(root, game, {.backdrop = settingOf("MathBilling"), .markOffset = {0, 92}, .markSize = 60});
  game.LevelText = scene.pill("LevelText", &Texts::Level, "1");
  prompt(scene.canvas, Caption::step(&Texts::A_bill_will_appear_on_the));

  Node& paper = picture(scene.canvas, "Bill", "games/math_billing/bill", {0, 15}, kPaperSize).node();
  Node& body = group(paper, "Body", {0, -55});
  // Stands outside the print, which would clip it: it is 764 wide against 700.
  Node& ownLine = box(body, "OwnLine", {0, 0}, {kPrintSize.x + 64, 116}, kOwnLineColor, 28).node();
  Node& print = group(body, "Print", {0, 0}, kPrintSize);
  print.clipsChildren = true;
  game.NameText = column(print, "NameText", Align::Left);
  game.AmountText = column(print, "AmountText", Align::Right);
  followReadingDirection(print);
  // Comes after the columns, as it needs the amounts' text to exist.
  ownLine.add<OwnLine>(*game.AmountText);

  game.TwoButtonsAnswer = answerButtons(scene.canvas, "TwoButtonsAnswer", 2, game);
  game.ThreeButtonsAnswer = answerButtons(scene.canvas, "ThreeButtonsAnswer", 3, game);
}

}  // namespace math_billing
