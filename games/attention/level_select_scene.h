#pragma once

#include <string_view>
#include <vector>

#include "widgets/widgets.h"

namespace attention {

/// A game's level select: its setting, its title, and a card with its picture, a grid of levels and a line of text.
struct LevelSelectScene {
  /// From level 1 on, each named by its number. They look locked until they are given a face.
  std::vector<Ref<Node>> tiles;
  Text& detail;
  Button& back;
  Color color;

  Node& tile(int level) const { return *tiles.at(level - 1); }
  /// Covers a level's tile with the look of an open one. The face's first child shows the number.
  Node& openFace(int level, std::string name) const;
  /// "Current": a gold frame and a star on a level's tile, inactive until it is shown.
  void addMarker(int level) const;
};

LevelSelectScene buildLevelSelectScene(Node& root, std::string_view game, int levels, const widgets::Caption& detail);

}  // namespace attention
