#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/services/services.h"
#include "platform/bitmap.h"

/// Rasterises SVG pictures and rounded boxes. A missing or broken picture is logged once and left out.
class PicturePainter : public Pictures {
 public:
  explicit PicturePainter(Log& log) : log_(log) {}

  Vec2 nativeSize(Sprite sprite) override;
  std::optional<Bitmap> rasterise(const PicturePaint& paint, float pixelsPerUnit);

 private:
  struct Document;

  std::optional<Document> open(Sprite sprite);

  Log& log_;
  std::map<std::string, Vec2> sizes_;  ///< Zero for a picture that failed.
};
