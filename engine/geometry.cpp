/*
 * Vector and rectangle helpers, with angles in degrees at the interface and radians inside.
 */
#include "engine/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

// Rectangles that lie apart give a min beyond the max, which empty() reports: x ranges 0 to 1 and
// 3 to 4 yield min 3, max 1.
Rect Rect::overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

float length(Vec2 v) { return glm::length(v); }

float distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

Vec2 normalized(Vec2 v) { return v == Vec2{0, 0} ? v : glm::normalize(v); }

Vec2 rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float angleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
  // Returns the target itself at the end, so callers may compare exactly.
  return distance(from, to) <= maxStep ? to : from + normalized(to - from) * maxStep;
}

bool samePlace(Vec2 a, Vec2 b) {
  constexpr float kTolerance = 1e-4f;
  return distance(a, b) < kTolerance;
}
