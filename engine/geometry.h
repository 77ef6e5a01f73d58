#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

using Vec2 = glm::vec2;

/// The stage in its own units. Everything is laid out for it and scaled to the window.
inline constexpr float kStageWidth = 1080;
inline constexpr float kStageHeight = 1920;
inline constexpr Vec2 kStageSize{kStageWidth, kStageHeight};

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.0f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect overlap(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color hex(std::uint32_t rgb) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, 1};
  }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color mixed(Color to, float share) const {
    return {r + (to.r - r) * share, g + (to.g - g) * share, b + (to.b - b) * share, a + (to.a - a) * share};
  }
  constexpr Color darker(float share) const { return mixed({0, 0, 0, a}, share); }
  constexpr Color lighter(float share) const { return mixed({1, 1, 1, a}, share); }
  bool operator==(const Color&) const = default;
};

float length(Vec2 v);
float distance(Vec2 a, Vec2 b);
/// The vector of length 1 that points the same way; zero stays zero.
Vec2 normalized(Vec2 v);
/// Turned counter-clockwise.
Vec2 rotated(Vec2 v, float degrees);
/// Degrees counter-clockwise from the x axis, between -180 and 180.
float angleOf(Vec2 v);
/// One step of at most `maxStep` that never overshoots.
Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep);
/// Equal but for the rounding that a trip through a few transforms leaves.
bool samePlace(Vec2 a, Vec2 b);
