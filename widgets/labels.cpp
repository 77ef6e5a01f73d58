#include "widgets/labels.h"

#include "localization/language_changer.h"
#include "widgets/shapes.h"

namespace widgets {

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
  if (caption.key) node.add<LanguageChanger>(caption.key).dropsStepNumber = caption.dropsStepNumber;
  return text;
}

Node& prompt(Node& parent, const Caption& caption, float y) {
  constexpr Vec2 kSize{theme::kContentWidth, 128};
  Node& plate = box(parent, "Prompt", {0, y}, kSize, theme::kPlate, 44).node();
  label(plate, "Label", caption, {0, 0}, kSize - Vec2{56, 16}, theme::kBodySize, theme::kWhite);
  return plate;
}

}  // namespace widgets
