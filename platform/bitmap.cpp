/*
 * Makes transparent Cairo surfaces with a margin around a paint's box, and contexts whose origin
 * is that box's corner.
 */
#include "platform/bitmap.h"

#include <glm/common.hpp>

Bitmap Bitmap::around(Vec2 boxPixels, Vec2 margin) {
  const Vec2 inner = glm::max(glm::round(boxPixels), 1.0f);
  const Vec2 rim = glm::ceil(margin);
  // A 10.4 by 0.3 box with margin 2.5 becomes 10 by 1 inside a rim of 3: the surface is 16 by 7.
  const glm::ivec2 whole = inner + 2.0f * rim;
  Bitmap bitmap{nullptr, {rim, rim + inner}};
  bitmap.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole.x, whole.y));
  return bitmap;
}

CairoContext Bitmap::draw() const {
  CairoContext context(cairo_create(surface.get()));
  cairo_translate(context.get(), box.min.x, box.min.y);
  return context;
}

Vec2 Bitmap::size() const {
  return {cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
}

void setSource(cairo_t* context, Color color) { cairo_set_source_rgba(context, color.r, color.g, color.b, color.a); }
