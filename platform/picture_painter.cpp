/*
 * Draws a paint into a bitmap with cairo, either as a box or from an SVG file. A box may have a
 * gradient, a lip and an outline. A picture is parsed by open(), drawn whole or in nine slices,
 * then tinted, and outlined last. The parsed document lives only for that one call. What stays is
 * the picture's size in sizes_, where zero marks a failure and stops further attempts.
 */
#include "platform/picture_painter.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "platform/assets.h"

struct PicturePainter::Document {
  Owned<RsvgHandle, g_object_unref> handle;
  Vec2 size{0, 0};

  /// Stretches the part `from` of the picture over `to`.
  void draw(cairo_t* context, const Rect& from, const Rect& to) const {
    // An empty source would divide by zero below; slicing without a border on the stage gives
    // empty targets.
    if (from.empty() || to.empty()) return;
    const Vec2 scale = to.size() / from.size();
    cairo_save(context);
    cairo_rectangle(context, to.min.x, to.min.y, to.size().x, to.size().y);
    cairo_clip(context);
    // Puts the corner of `from` on the corner of `to` once scaled: with 10 going to 20 at scale 2
    // the shift is 0, and 10 * 2 lands on 20. The whole picture is drawn each time, and the clip
    // leaves only the wanted part.
    cairo_translate(context, to.min.x - from.min.x * scale.x, to.min.y - from.min.y * scale.y);
    cairo_scale(context, scale.x, scale.y);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    rsvg_handle_render_document(handle.get(), context, &viewport, nullptr);
    cairo_restore(context);
  }

  // Corners keep their shape, edges stretch along one axis and the middle along both. For a
  // picture 100 wide with border 20, in a box 300 wide with 30 border pixels, the cuts 0, 20, 80,
  // 100 go to 0, 30, 270, 300: the corners grow 1.5 times, the middle 4 times.
  void drawSliced(cairo_t* context, Vec2 box, float border, float borderPixels) const {
    const std::array from{Vec2(0), Vec2(border), size - border, size};
    const std::array to{Vec2(0), Vec2(borderPixels), box - borderPixels, box};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const auto cell = [&](const auto& cuts) {
          return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
        };
        draw(context, cell(from), cell(to));
      }
    }
  }
};

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
/// A clear pixel all round lets the edges of a turned picture blend.
constexpr float kRim = 1;
constexpr int kOutlineDirections = 16;

void roundedBox(cairo_t* context, const Rect& box, float radius) {
  // At most half the shorter side, so a 40 by 20 box with radius 15 gets 10 and round ends.
  // Callers may pass a negative radius after subtracting an inset; it becomes a square corner.
  const double r = std::clamp(radius, 0.0f, std::max(0.0f, std::min(box.size().x, box.size().y) / 2));
  // Without a new sub-path cairo would join the first arc to wherever the last path ended. The
  // straight sides come from the lines it draws between the arcs.
  cairo_new_sub_path(context);
  cairo_arc(context, box.max.x - r, box.max.y - r, r, 0, kQuarterTurn);
  cairo_arc(context, box.min.x + r, box.max.y - r, r, kQuarterTurn, 2 * kQuarterTurn);
  cairo_arc(context, box.min.x + r, box.min.y + r, r, 2 * kQuarterTurn, 3 * kQuarterTurn);
  cairo_arc(context, box.max.x - r, box.min.y + r, r, 3 * kQuarterTurn, 4 * kQuarterTurn);
  cairo_close_path(context);
}

void setGradient(cairo_t* context, Color top, Color bottom, float height) {
  const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(cairo_pattern_create_linear(0, 0, 0, height));
  cairo_pattern_add_color_stop_rgba(gradient.get(), 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient.get(), 1, bottom.r, bottom.g, bottom.b, bottom.a);
  // The context takes its own reference, so the pattern may be released on return.
  cairo_set_source(context, gradient.get());
}

/// A backdrop's gradient is the same from left to right, so one column of it is rasterised and the screen stretches
/// that.
bool isWash(const PicturePaint& paint) {
  return !paint.sprite && paint.bottomColor && paint.color.a == 1 && paint.bottomColor->a == 1 && paint.radius == 0 &&
         paint.lip == 0 && paint.outline == 0;
}

void drawBox(cairo_t* context, const PicturePaint& paint, Vec2 size, float scale) {
  const float radius = paint.radius * scale;
  const Rect face{{0, 0}, {size.x, size.y - paint.lip * scale}};
  // The lip goes first and the face covers all but its lower strip. At height 60, lip 4 and scale
  // 2 the lip spans 8 to 60 and the face 0 to 52, so 8 pixels show.
  if (paint.lip > 0) {
    roundedBox(context, {{0, paint.lip * scale}, size}, radius);
    setSource(context, paint.lipColor);
    cairo_fill(context);
  }
  // Under an outline the fill stops short of the edge, where its colour would show as a fringe.
  const float width = paint.outline * scale;
  const float inset = std::min(width, 1.0f);
  roundedBox(context, {face.min + inset, face.max - inset}, radius - inset);
  paint.bottomColor ? setGradient(context, paint.color, *paint.bottomColor, size.y) : setSource(context, paint.color);
  cairo_fill(context);
  if (width > 0) {
    // A stroke lies half on each side of its path. Moving the path in by half the width keeps the
    // outline's outer edge on the face's edge.
    roundedBox(context, {face.min + width / 2, face.max - width / 2}, radius - width / 2);
    setSource(context, paint.outlineColor);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
  }
}

// Baked into the pixels: SDL's software renderer is several times slower when it has to tint.
void tint(cairo_surface_t* surface, Color color) {
  if (color == Color{}) return;
  cairo_surface_flush(surface);
  auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  // Runs over all rows as one block, which needs rows without padding; cairo's 32-bit formats have
  // none.
  const int count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
  const auto channel = [&](int shift, float factor) {
    // Cairo's colours are premultiplied by alpha, so the tint's alpha scales them too: a red of
    // 200 with factor 0.5 and alpha 0.5 becomes 50.
    return static_cast<std::uint32_t>(static_cast<float>(*pixel >> shift & 0xFF) * factor * color.a) << shift;
  };
  for (const std::uint32_t* end = pixel + count; pixel != end; ++pixel) {
    *pixel = channel(24, 1) | channel(16, color.r) | channel(8, color.g) | channel(0, color.b);
  }
  cairo_surface_mark_dirty(surface);
}

// Stamps the picture's silhouette in the outline's colour at 16 places on a circle, 22.5 degrees
// apart, then paints the picture on top. The result's margin grows by the outline's width to make
// room.
Bitmap outlined(const Bitmap& picture, float width, Color color) {
  Bitmap result = Bitmap::around(picture.box.size(), picture.box.min + width);
  const CairoContext context = result.draw();
  const Vec2 corner = -picture.box.min;
  setSource(context.get(), color);
  for (int direction = 0; direction < kOutlineDirections; ++direction) {
    const Vec2 at = corner + rotated({width, 0}, 360.0f * static_cast<float>(direction) / kOutlineDirections);
    cairo_mask_surface(context.get(), picture.surface.get(), at.x, at.y);
  }
  cairo_set_source_surface(context.get(), picture.surface.get(), corner.x, corner.y);
  cairo_paint(context.get());
  return result;
}

}  // namespace

std::optional<PicturePainter::Document> PicturePainter::open(Sprite sprite) {
  if (const auto known = sizes_.find(sprite.name()); known != sizes_.end() && known->second.x == 0) return std::nullopt;

  Document document;
  // From memory: given a path, librsvg would first load GIO's file-system modules.
  std::ostringstream source;
  source << std::ifstream(assetPath("pictures", sprite.name(), ".svg")).rdbuf();
  // A file that cannot be read leaves no bytes and so no handle, which ends in the error below.
  if (const std::string_view bytes = source.view(); !bytes.empty()) {
    document.handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), nullptr));
  }
  // Both stay zero if there is no handle, or if the picture has no size in pixels, such as one
  // given in per cent.
  double width = 0;
  double height = 0;
  if (document.handle) rsvg_handle_get_intrinsic_size_in_pixels(document.handle.get(), &width, &height);
  if (width > 0 && height > 0) document.size = {width, height};
  sizes_[sprite.name()] = document.size;
  if (document.size.x > 0) return document;
  log_.write(LogKind::Error, "the picture " + sprite.name() + " is missing or broken");
  return std::nullopt;
}

Vec2 PicturePainter::nativeSize(Sprite sprite) {
  // Opened just for the size it records; the document itself is dropped.
  if (!sizes_.contains(sprite.name())) open(sprite);
  return sizes_[sprite.name()];
}

std::optional<Bitmap> PicturePainter::rasterise(const PicturePaint& paint, float pixelsPerUnit) {
  const Vec2 pixels = paint.size * pixelsPerUnit;
  Bitmap bitmap = Bitmap::around({isWash(paint) ? 1 : pixels.x, pixels.y}, Vec2(kRim));
  const Vec2 box = bitmap.box.size();
  if (!paint.sprite) {
    drawBox(bitmap.draw().get(), paint, box, pixelsPerUnit);
    return bitmap;
  }

  const auto document = open(paint.sprite);
  if (!document) return std::nullopt;
  if (paint.slice > 0) {
    // Whole border pixels keep the cuts between slices on pixel edges. On a fraction, the soft
    // edges of two neighbouring clips would let a faint seam through.
    document->drawSliced(bitmap.draw().get(), box, paint.slice, std::round(paint.sliceOnStage * pixelsPerUnit));
  } else {
    // From the paint's size, not the rounded pixels: a backdrop must fill its box to the last pixel.
    const Vec2 ratio = paint.size / document->size;
    // The share of the box that the picture fills. A 50 by 50 picture in a 200 by 100 paint has
    // ratios 4 and 2, so shares 0.5 and 1, and is centred at 100 by 100.
    const Vec2 share = paint.keepAspect ? std::min(ratio.x, ratio.y) / ratio : Vec2(1);
    document->draw(bitmap.draw().get(), {{0, 0}, document->size}, Rect::around(box / 2.0f, box * share));
  }
  // Tinted before the outline is added, so that the outline keeps its own colour.
  tint(bitmap.surface.get(), paint.color);
  if (paint.outline > 0) return outlined(bitmap, paint.outline * pixelsPerUnit, paint.outlineColor);
  return bitmap;
}
