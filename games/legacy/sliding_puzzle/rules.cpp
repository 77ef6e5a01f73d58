/*
 * Answers questions about a board from its sixteen numbers alone, without touching a node.
 */
#include "games/legacy/sliding_puzzle/rules.h"

#include <algorithm>
#include <cstdlib>

namespace sliding_puzzle {

Cell cellOf(const Numbers& numbers, int number) {
  // `number` must be present, or the index is 16 and the cell {0, 4}, below the board.
  return cellAt(static_cast<int>(std::ranges::find(numbers, number) - numbers.begin()));
}

int inversions(const Numbers& numbers) {
  int count = 0;
  for (int first = 0; first < kCells; ++first) {
    for (int second = first + 1; second < kCells; ++second) {
      // A gap in `first` counts nothing either, as no number is below 0.
      if (numbers[second] != kGap && numbers[second] < numbers[first]) ++count;
    }
  }
  return count;
}

std::optional<Cell> gapBeside(const Numbers& numbers, int number) {
  const Cell tile = cellOf(numbers, number);
  const Cell gap = cellOf(numbers, kGap);
  if (std::abs(tile.column - gap.column) + std::abs(tile.row - gap.row) != 1) return std::nullopt;
  return gap;
}

bool isSolved(const Numbers& numbers) {
  return numbers.back() == kGap && std::is_sorted(numbers.begin(), numbers.end() - 1);
}

}  // namespace sliding_puzzle
