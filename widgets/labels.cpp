/*
 * Makes text nodes out of captions. A caption with a table key gets a `LanguageChanger` beside its
 * text, and a fixed one is simply copied. Rows laid out from left to right can be given a
 * component that mirrors them once, when it starts.
 */
#include "widgets/labels.h"

#include "localization/language_changer.h"
#include "widgets/shapes.h"

namespace widgets {
namespace {

class ReadingDirection : public Component {
  void onStart() override {
    if (!Text::readsRightToLeft()) return;
    turnText(node());
    for (Node* child : node().children()) {
      // Turning the sign mirrors a child about the middle of the row: a box at -262 goes to 262.
      // Only direct children move, not what they hold.
      child->anchoredPosition.x *= -1;
      turnText(*child);
    }
  }

  static void turnText(Node& holder) {
    Text* text = holder.tryGet<Text>();
    if (text) text->rightToLeft = true;
    if (text && text->align != Align::Centre) text->align = text->align == Align::Left ? Align::Right : Align::Left;
  }
};

}  // namespace

Caption Caption::step(TextKey tableKey) {
  Caption caption(tableKey);
  caption.dropsStepNumber = true;
  return caption;
}

Text& label(Node& parent, std::string name, const Caption& caption, Vec2 at, Vec2 size, float fontSize, Color color) {
  Node& node = group(parent, std::move(name), at, size);
  auto& text = node.add<Text>();
  text.text = caption.fixed;
  text.fontSize = fontSize;
  text.color = color;
  // A caption made from a key has no fixed text, so the label is empty until this component fills
  // it.
  if (caption.key) node.add<LanguageChanger>(caption.key).dropsStepNumber = caption.dropsStepNumber;
  return text;
}

Node& prompt(Node& parent, const Caption& caption, float y) {
  constexpr Vec2 kSize{theme::kContentWidth, 128};
  Node& plate = box(parent, "Prompt", {0, y}, kSize, theme::kPlate, 44).node();
  label(plate, "Label", caption, {0, 0}, kSize - Vec2{56, 16}, theme::kBodySize, theme::kWhite);
  return plate;
}

void followReadingDirection(Node& node) { node.add<ReadingDirection>(); }

}  // namespace widgets
