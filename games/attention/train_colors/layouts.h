#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace train_colors {

inline constexpr int kLayoutCount = 4;
inline constexpr int kColumns = 5;
inline constexpr int kRows = 7;

/// A step on a map, whose rows count downwards.
using Heading = glm::ivec2;
inline constexpr Heading kUp{0, -1};
inline constexpr Heading kDown{0, 1};
inline constexpr Heading kLeft{-1, 0};
inline constexpr Heading kRight{1, 0};

/// What stands in a square of a map.
enum class Feature : char {
  Tunnel = 'T',
  Track = '+',
  Switch = 'o',
  RedStation = 'R',
  BlueStation = 'B',
  YellowStation = 'Y',
  Tree = '*',
  Pine = '^',
  Bush = ',',
};

struct Square {
  glm::ivec2 at;  ///< Column and row.
  Feature feature;
  Heading in{0, 0};            ///< Of a train that enters it.
  std::vector<Heading> out{};  ///< One way on; two from a switch; none from a station.
};

/// The squares of one railway, from 0. Its track branches from the tunnel and never joins up again.
std::vector<Square> layout(int index);

}  // namespace train_colors
