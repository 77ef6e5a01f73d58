#include <algorithm>
#include <array>
#include <cmath>

#include "tests/players/players.h"
#include "tests/players/twist/shortest_way.h"

namespace {

constexpr int kSide = 3;
/// Row by row; 0 is the gap.
using Board = std::array<char, kSide * kSide>;

int gapOf(const Board& board) { return static_cast<int>(std::ranges::find(board, 0) - board.begin()); }

std::vector<Board> slides(const Board& board) {
  std::vector<Board> boards;
  const int gap = gapOf(board);
  for (int cell = 0; cell < kSide * kSide; ++cell) {
    if (std::abs(cell / kSide - gap / kSide) + std::abs(cell % kSide - gap % kSide) != 1) continue;
    Board& moved = boards.emplace_back(board);
    std::swap(moved[cell], moved[gap]);
  }
  return boards;
}

}  // namespace

Outcome playNumberSequence(Player& player) {
  player.think(1.5);
  player.press("btn3x3");
  player.think(2);

  const View view = player.look();
  const Rect well = view.get("Well").box;
  const Vec2 pitch = well.size() / static_cast<float>(kSide);
  Board board{};
  for (const Seen& number : view.all("Number")) {
    const glm::ivec2 cell = (number.centre() - well.min) / pitch;
    board.at(cell.y * kSide + cell.x) = static_cast<char>(numberIn(number.text.value_or("")));
  }

  const std::vector<Board> way = shortestWay(board, {1, 2, 3, 4, 5, 6, 7, 8, 0}, slides);
  for (const Board& next : way) {
    player.think();
    const int cell = gapOf(next);
    player.tap(well.min + (Vec2{cell % kSide, cell / kSide} + 0.5f) * pitch);
  }
  const auto moves = static_cast<int>(way.size());
  return {moves, 3000 - 5 * moves * (moves + 1) / 2};
}
