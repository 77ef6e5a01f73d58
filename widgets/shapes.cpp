/*
 * Makes the plain nodes that the other widgets are built from. Each helper rests on a simpler one:
 * `group` places a node, `box` and `picture` add an image to it, and `disc`, `card` and `icon`
 * adjust that image.
 */
#include "widgets/shapes.h"

namespace widgets {
namespace {

constexpr float kShadowDepth = 12;

}  // namespace

Node& group(Node& parent, std::string name, Vec2 at, Vec2 size) {
  Node& node = parent.addChild(std::move(name));
  node.anchoredPosition = at;
  node.sizeDelta = size;
  return node;
}

Image& box(Node& parent, std::string name, Vec2 at, Vec2 size, Color color, float radius) {
  auto& image = group(parent, std::move(name), at, size).add<Image>();
  image.color = color;
  image.radius = radius;
  return image;
}

Image& disc(Node& parent, std::string name, Vec2 at, float diameter, Color color) {
  // A corner radius of half the side turns the square into a circle.
  return box(parent, std::move(name), at, Vec2(diameter), color, diameter / 2);
}

Image& card(Node& parent, std::string name, Vec2 at, Vec2 size, Color color, float radius) {
  Image& image = box(parent, std::move(name), at, size, color, radius);
  image.lip = kShadowDepth;
  image.lipColor = theme::kShadow;
  return image;
}

Image& picture(Node& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size) {
  auto& image = group(parent, std::move(name), at, size).add<Image>();
  image.sprite = sprite;
  return image;
}

Image& icon(Node& parent, const std::string& glyph, Vec2 at, float size, Color color) {
  // The glyph's bare name becomes a sprite path here, and the colour set afterwards tints it.
  Image& image = picture(parent, "Icon", "icons/" + glyph, at, Vec2(size));
  image.color = color;
  return image;
}

Vec2 gridCell(int index, int columns, int rows, Vec2 pitch) {
  // Dividing by a float keeps the half cells of an even count. In a grid of 4 by 2, index 5 is
  // column 1, row 1, so (-0.5, 0.5) from the centre. The sign of y is then turned, as rows count
  // downwards and y grows upwards. `columns` must not be zero.
  const Vec2 fromCentre = Vec2{index % columns, index / columns} - Vec2{columns - 1, rows - 1} / 2.0f;
  return fromCentre * pitch * Vec2{1, -1};
}

}  // namespace widgets
