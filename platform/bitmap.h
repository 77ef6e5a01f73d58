#pragma once

#include <cairo.h>

#include "engine/geometry.h"
#include "platform/owned.h"

using CairoContext = Owned<cairo_t, cairo_destroy>;

/// A rasterised paint. Its pixels may reach beyond the paint's own box: an outline, a tall letter, a clear rim.
struct Bitmap {
  Owned<cairo_surface_t, cairo_surface_destroy> surface;
  Rect box;  ///< The paint's box, in the bitmap's pixels.

  /// A clear bitmap with `margin` pixels around a box of that size.
  static Bitmap around(Vec2 boxPixels, Vec2 margin);

  /// Draws with the origin at the box's top left.
  CairoContext draw() const;
  Vec2 size() const;
};

void setSource(cairo_t* context, Color color);
