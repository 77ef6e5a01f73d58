/*
 * Turns a text component's settings into a LabelPaint, and queues labels that need no node.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/app.h"

namespace {

/// In stage units.
constexpr float kSmallestReadable = 30;

}  // namespace

std::optional<Paint> Text::paint(float unit) const {
  if (text.empty()) return std::nullopt;
  // With a fontSize of 44 at unit 1 the label may shrink from 44 to 30. With 20 the minimum is 20
  // too, because min() keeps the lower limit from rising above the size.
  const float size = fontSize * unit;
  return LabelPaint{.size = node().size() * unit,
                    .text = text,
                    .font = font,
                    .language = language.empty() ? *defaultLanguage : language,
                    .color = color,
                    .fontSize = size,
                    .minFontSize = bestFit ? std::min(size, kSmallestReadable) : size,
                    .lineHeight = lineHeight,
                    .align = align,
                    .verticalAlign = verticalAlign,
                    .outline = outline * unit,
                    .outlineColor = outlineColor,
                    .rightToLeft = rightToLeft};
}

void drawImmediateLabel(const Rect& pixels, const std::string& text) {
  if (text.empty()) return;
  // Converts from the window's pixels: the size by the viewport's scale, the centre by toStage().
  // An equal size and minimum rule out shrinking.
  const Viewport& viewport = input().viewport;
  app().immediateLabels.push_back({.paint = LabelPaint{.size = pixels.size() / viewport.scale(),
                                                       .text = text,
                                                       .language = Text::defaultLanguage,
                                                       .fontSize = kSmallestReadable,
                                                       .minFontSize = kSmallestReadable},
                                   .centre = viewport.toStage(pixels.centre())});
}
