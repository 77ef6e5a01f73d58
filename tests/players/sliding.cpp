/*
 * Reads a sliding puzzle off the screen, searches for the shortest way to bring a group of tiles
 * home, and taps it out. solve() takes the groups in order and reads the board anew for each, then
 * marks the tiles outside the group before shortestWay() searches through slides().
 */
#include "tests/players/sliding.h"

#include <algorithm>

#include "tests/players/shortest_way.h"

namespace sliding {
namespace {

constexpr int kGap = 0;
// How a tile counts that is not being placed just now.
constexpr int kAnyTile = -1;
// Never slid, so a group that is home stays there while later ones are placed.
constexpr int kPlacedTile = -2;

int gapOf(const Board& board) { return static_cast<int>(std::ranges::find(board, kGap) - board.begin()); }

// Negative marks and the gap are skipped, so only the current group has to be home.
bool numbersAreHome(const Board& board) {
  for (int cell = 0; cell < std::ssize(board); ++cell) {
    if (board[cell] > kGap && board[cell] != cell + 1) return false;
  }
  return true;
}

std::vector<Board> slides(int side, const Board& board) {
  std::vector<Board> boards;
  const int gap = gapOf(board);
  for (int cell = 0; cell < side * side; ++cell) {
    const int steps = std::abs(cell / side - gap / side) + std::abs(cell % side - gap % side);
    if (steps != 1 || board[cell] == kPlacedTile) continue;
    Board& moved = boards.emplace_back(board);
    std::swap(moved[cell], moved[gap]);
  }
  return boards;
}

}  // namespace

Board readBoard(const View& view, int side) {
  const Rect well = view.get("Well").box;
  const int cells = side * side;
  Board board(cells);
  for (const Seen& number : view.all("Number")) {
    // The cast cuts off the fraction: a centre five sixths across a side of 3 gives 2.5, so column
    // 2.
    const glm::ivec2 cell = (number.centre() - well.min) / well.size() * static_cast<float>(side);
    board.at(cell.y * side + cell.x) = numberIn(number.text.value_or(""));
  }
  return board;
}

void tapCell(Player& player, int side, int index) {
  const Rect well = player.look().get("Well").box;
  player.tap(well.min + (Vec2{index % side, index / side} + 0.5f) * well.size() / static_cast<float>(side));
}

int solve(Player& player, int side, const std::vector<std::vector<int>>& groups, double secondsPerMove) {
  int moves = 0;
  std::vector<int> placed;
  for (const std::vector<int>& group : groups) {
    Board board = readBoard(player.look(), side);
    // Unplaced tiles become alike, which shrinks the search: with 1, 2 and 3 as the group on a
    // side of 3, at most 9!/5! = 3024 boards differ.
    for (int& number : board) {
      if (number == kGap || std::ranges::count(group, number) > 0) continue;
      number = std::ranges::count(placed, number) > 0 ? kPlacedTile : kAnyTile;
    }
    for (const Board& next : shortestWay(board, numbersAreHome, std::bind_front(slides, side))) {
      player.think(secondsPerMove);
      // The gap of the next board is where the moving tile still lies.
      tapCell(player, side, gapOf(next));
      ++moves;
    }
    placed.insert(placed.end(), group.begin(), group.end());
  }
  return moves;
}

}  // namespace sliding
