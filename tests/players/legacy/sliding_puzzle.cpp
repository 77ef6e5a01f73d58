#include "tests/players/legacy/sliding_puzzle.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

namespace sliding_puzzle {
namespace {

// How a tile counts that is not being placed just now.
constexpr int kAnyTile = -1;
constexpr int kPlacedTile = -2;

/// The cells to tap so that the numbered tiles come home and no placed one moves.
std::vector<int> shortestWay(const Numbers& start) {
  std::map<Numbers, std::vector<int>> ways{{start, {}}};
  for (std::deque<Numbers> open{start}; !open.empty(); open.pop_front()) {
    const Numbers& board = open.front();
    bool home = true;
    for (int index = 0; index < kCells; ++index) home = home && (board[index] <= kGap || board[index] == index + 1);
    if (home) return ways[board];

    const Cell gap = cellOf(board, kGap);
    for (int index = 0; index < kCells; ++index) {
      const Cell cell = cellAt(index);
      if (std::abs(cell.column - gap.column) + std::abs(cell.row - gap.row) != 1 || board[index] == kPlacedTile)
        continue;
      Numbers next = board;
      std::swap(next[index], next[gap.row * kSide + gap.column]);
      if (const auto [way, isNew] = ways.try_emplace(next, ways[board]); isNew) {
        way->second.push_back(index);
        open.push_back(next);
      }
    }
  }
  throw std::runtime_error("the board cannot be solved");
}

}  // namespace

void openBoard(Player& player) {
  player.think();
  if (player.look().canTap("btnPlay")) player.press("btnPlay");
  player.think(2);
  player.press("btnSkip");
  player.think();
}

Numbers readBoard(const View& view) {
  const Rect well = view.get("Well").box;
  Numbers numbers{};
  for (const Seen& label : view.all("Number")) {
    const Vec2 cell = (label.centre() - well.min) / well.size() * static_cast<float>(kSide);
    numbers.at(static_cast<int>(cell.y) * kSide + static_cast<int>(cell.x)) = numberIn(*label.text);
  }
  return numbers;
}

void tapCell(Player& player, int index) {
  const Rect well = player.look().get("Well").box;
  const Cell cell = cellAt(index);
  player.tap(well.min + (Vec2{cell.column, cell.row} + 0.5f) * well.size() / static_cast<float>(kSide));
}

void solve(Player& player) {
  std::vector<int> placed;
  for (const std::vector<int>& group : {std::vector{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 13}, {10, 11, 12, 14, 15}}) {
    Numbers board = readBoard(player.look());
    for (int& number : board) {
      if (number == kGap || std::ranges::count(group, number) > 0) continue;
      number = std::ranges::count(placed, number) > 0 ? kPlacedTile : kAnyTile;
    }
    for (const int index : shortestWay(board)) {
      player.think(0.3);
      tapCell(player, index);
    }
    placed.insert(placed.end(), group.begin(), group.end());
  }
}

}  // namespace sliding_puzzle

void playSlidingPuzzle(Player& player) {
  sliding_puzzle::openBoard(player);
  sliding_puzzle::solve(player);
  player.waitFor("WinPanel", 1);
  player.think(1.5);
  player.closeAd();
}
