#pragma once

#include <array>
#include <optional>

namespace sliding_puzzle {

inline constexpr int kSide = 4;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kTiles = kCells - 1;
inline constexpr int kGap = 0;

/// The tiles' numbers row by row from the top left, with `kGap` for the empty cell.
using Numbers = std::array<int, kCells>;

struct Cell {
  int column = 0;
  int row = 0;
};

constexpr Cell cellAt(int index) { return {index % kSide, index / kSide}; }
Cell cellOf(const Numbers& numbers, int number);

/// The pairs of tiles in which the larger number comes first.
int inversions(const Numbers& numbers);
/// Where that tile can go: the gap, if it lies beside it.
std::optional<Cell> gapBeside(const Numbers& numbers, int number);
bool isSolved(const Numbers& numbers);

}  // namespace sliding_puzzle
