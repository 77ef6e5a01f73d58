#pragma once

#include <algorithm>

#include "engine/geometry.h"

/// The strip under the stage that belongs to the banner, in stage units.
inline constexpr float kBannerHeight = 120;

/// How the stage and the banner's strip lie in the window: as large as fits, centred.
/// Both pixels and stage points are measured from the top left.
struct Viewport {
  static constexpr Vec2 kContent{kStageWidth, kStageHeight + kBannerHeight};

  Vec2 pixels = kContent / 2.0f;

  /// Pixels to a stage unit.
  float scale() const { return std::min(pixels.x / kContent.x, pixels.y / kContent.y); }
  Vec2 toPixels(Vec2 stagePoint) const { return stagePoint * scale() + corner(); }
  Vec2 toStage(Vec2 pixel) const { return (pixel - corner()) / scale(); }

 private:
  Vec2 corner() const { return glm::ivec2((pixels - kContent * scale()) / 2.0f); }
};
