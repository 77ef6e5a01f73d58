/*
 * Describes images and video pictures as paints for the draw list. `paint` gives the whole picture
 * scaled by `unit`, while `shownPart` tells separately how much of it shows, so a changing fill
 * amount leaves the paint equal unless it reaches zero.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/services/services.h"

void Image::setNativeSize() {
  if (shown()) node().sizeDelta = services().pictures.nativeSize(shown());
}

std::optional<Paint> Image::paint(float unit) const {
  // A transparent colour alone is not enough to skip the paint, as an outline may still show.
  if (fillAmount <= 0 || (color.a <= 0 && outline <= 0)) return std::nullopt;
  return PicturePaint{.size = node().size() * unit,
                      .sprite = shown(),
                      .color = color,
                      .bottomColor = bottomColor,
                      .radius = radius * unit,
                      .lip = lip * unit,
                      .lipColor = lipColor,
                      .outline = outline * unit,
                      .outlineColor = outlineColor,
                      .slice = slice,
                      .sliceOnStage = slice * unit,
                      .keepAspect = keepAspect};
}

Rect Image::shownPart() const {
  const float share = std::clamp(fillAmount, 0.0f, 1.0f);
  switch (fillFrom) {
    case FillFrom::Left:
      return {{0, 0}, {share, 1}};
    case FillFrom::Top:
      return {{0, 0}, {1, share}};
    case FillFrom::Bottom:
      break;
  }
  // Measured from the top, so a quarter filled from the bottom runs from 0.75 to 1.
  return {{0, 1 - share}, {1, 1}};
}

std::optional<Paint> RawImage::paint(float unit) const {
  if (!texture || texture->planes.empty()) return std::nullopt;
  // The serial is copied into the paint, so paints of the same frame object differ once its
  // picture changes.
  return VideoPaint{node().size() * unit, texture, texture->serial};
}
