#pragma once

#include <glm/mat2x2.hpp>
#include <optional>

#include "engine/geometry.h"

/// Takes points from one set of units into another.
struct Affine {
  glm::mat2 axes{1};
  Vec2 origin{0, 0};

  Vec2 operator()(Vec2 point) const { return axes * point + origin; }
  Affine operator*(const Affine& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }

  /// The way back; there is none through a scale of 0.
  std::optional<Vec2> undo(Vec2 point) const {
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (point - origin);
  }

  /// The upright box around a rectangle's image.
  Rect boxAround(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::around((*this)(rect.centre()), glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y));
  }
};
