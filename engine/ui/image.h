#pragma once

#include <memory>

#include "engine/ui/sprite.h"
#include "engine/ui/stage_component.h"

/// Draws a picture in its node's rectangle or, without one, a rounded box. It serves UI and world alike.
/// Lengths are in the node's own units.
class Image : public StageComponent {
 public:
  enum class FillFrom { Left, Bottom, Top };

  Sprite sprite;
  Sprite overrideSprite;  ///< Shown in place of `sprite` while set.
  Color color;            ///< Tints a picture, fills a box. To fade, animate the node's alpha instead.
  bool keepAspect = true;
  float slice = 0;  ///< Nine-slice: this much of each edge of the picture is not stretched.

  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Bottom;

  float outline = 0;  ///< Around a picture's shape; inside a box's edge.
  Color outlineColor;

  // For a box only.
  float radius = 0;
  std::optional<Color> bottomColor;  ///< Makes a vertical gradient.
  float lip = 0;                     ///< A strip along the lower edge that gives the box depth.
  Color lipColor;

  /// Gives the node the size that the picture was drawn for.
  void setNativeSize();

  std::optional<Paint> paint(float unit) const override;
  Rect shownPart() const override;

 private:
  Sprite shown() const { return overrideSprite ? overrideSprite : sprite; }
};

/// Shows a video's picture.
class RawImage : public StageComponent {
 public:
  std::shared_ptr<const VideoFrame> texture;

  std::optional<Paint> paint(float unit) const override;
};
