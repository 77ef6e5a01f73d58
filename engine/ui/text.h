#pragma once

#include <string>

#include "engine/scene/class_wide.h"
#include "engine/ui/stage_component.h"

/// Draws a text, wrapped, in its node's rectangle. It knows `<color=NAME>...</color>`; all else is literal.
class Text : public StageComponent {
 public:
  /// The tag ("de", "zh-tw") of the language that labels are in unless they say otherwise.
  static inline ClassWide<std::string> defaultLanguage{"en"};
  static bool readsRightToLeft() { return *defaultLanguage == "ar" || *defaultLanguage == "he"; }

  std::string text;
  Color color;
  float fontSize = 44;  ///< In the node's own units.
  bool bestFit = true;  ///< Shrinks the text until it fits, but never to less than can be read.
  float lineHeight = 1.2f;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  std::string font;  ///< A family to try before the usual ones.
  std::string language;
  float outline = 0;  ///< Around the letters, in the node's own units.
  Color outlineColor;
  /// Laid out from right to left, in a row that has changed sides: lines without letters read that way too.
  bool rightToLeft = false;

  /// Shows a number in decimal.
  void show(int number) { text = std::to_string(number); }

  std::optional<Paint> paint(float unit) const override;
};

/// Draws a white text over everything, in this frame only. The rectangle is in the window's pixels.
void drawImmediateLabel(const Rect& pixels, const std::string& text);
