#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/draw_list.h"
#include "platform/bitmap.h"

/// Shapes, fits and rasterises labels. Layout happens in stage units, so it is the same in every window.
class LabelPainter {
 public:
  LabelPainter();
  ~LabelPainter();

  /// Has Pango begin to read the system's list of fonts in the background, while the caller does other things.
  static void warmUp();

  Bitmap rasterise(const LabelPaint& paint, float pixelsPerUnit);
  /// The text overflows its box at its smallest size, or lacks a glyph.
  bool isClipped(const LabelPaint& paint);
  /// The text of each line, as it breaks; a paragraph's last ends with its line feed.
  std::vector<std::string> lines(const LabelPaint& paint);
  /// The size the text is laid out at, once best fit has shrunk it.
  float fontSize(const LabelPaint& paint);

 private:
  struct Shaper;

  Shaper& shaper();

  std::unique_ptr<Shaper> shaper_;
};
