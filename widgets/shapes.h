#pragma once

#include <string>

#include "engine/ui/image.h"
#include "widgets/theme.h"

// Each widget adds a node under `parent`, with its centre at `at`, and returns it or its main component.
namespace widgets {

/// A node that only holds others.
Node& group(Node& parent, std::string name, Vec2 at = {0, 0}, Vec2 size = {0, 0});

Image& box(Node& parent, std::string name, Vec2 at, Vec2 size, Color color, float radius = 0);
Image& disc(Node& parent, std::string name, Vec2 at, float diameter, Color color);
/// A rounded box with a soft shadow along its lower edge.
Image& card(Node& parent, std::string name, Vec2 at, Vec2 size, Color color = theme::kPaper,
            float radius = theme::kCardRadius);

Image& picture(Node& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size);
/// One of the white glyphs of `assets/pictures/icons/`, by its bare name, tinted.
Image& icon(Node& parent, const std::string& glyph, Vec2 at, float size, Color color);

/// The centre of cell `index`, counted row by row from the top left, in a grid around the origin.
Vec2 gridCell(int index, int columns, int rows, Vec2 pitch);

}  // namespace widgets
