#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "games/legacy/sliding_puzzle/rules.h"

namespace sliding_puzzle {

inline constexpr const char* kCongratulationsTag = "congratulations";
inline constexpr const char* kClickTag = "ClickFx";

/// What a controller and its tiles have in common. Each copy of the game has one, class-wide.
struct Board {
  template <class T>
  using ByColumnAndRow = std::array<std::array<T, kSide>, kSide>;

  ByColumnAndRow<Ref<Node>> grid{};
  ByColumnAndRow<Vec2> position{};  ///< In the units of the controller's node.
  bool win = false;                 ///< A win is waiting to be shown.
  Ref<Node> txt;

  Numbers numbers() const;
  /// The win test. A win leaves the tiles inert.
  void GameFinish();
};

/// A numbered tile, which jumps into the gap when it is tapped beside it.
class Tile : public Component {
 public:
  int ID = 0;
  Ref<Node> Clickfx;

  /// Moves the tile of cell [x, y] to cell [XX, YY].
  void ReplaceBlocks(int x, int y, int XX, int YY);

  void onStart() override { Clickfx = findTagged(kClickTag); }
  void onPointerDown() override;

 protected:
  explicit Tile(Board& board) : board_(board) {}

 private:
  Board& board_;
};

/// Deals the fifteen tiles, as children of its node, and shows the win.
class BoardController : public Component {
 public:
  std::array<Template, kTiles> cells;  ///< In the order of their numbers.
  float startPosX = 0;
  float startPosY = 0;
  float offsetX = 0;
  float offsetY = 0;
  Ref<Node> WinPanel;

  std::array<Template, kTiles> random_cells;  ///< In the order of the deal.
  Numbers checkmas{};                         ///< The board as it was dealt.
  int sum = 0;                                ///< Its inversions.
  int zero = 0;                               ///< Its gap's row, from 1.
  int h = 0;                                  ///< Its gap's column.
  int v = 0;                                  ///< Its gap's row.
  std::vector<Ref<Collider>> boxes;
  std::vector<Ref<Tile>> p_script;

  void StartNewGame();
  /// Brings back the board as it was dealt.
  void RestartGame();
  void ExitGame();

  /// Deals in a new order or, given 0, in the last one.
  void RandomPuzzle(int r_s);
  /// Lays the tiles out around a random gap.
  void CreatePuzzle();
  /// Tries another gap if that board cannot be solved.
  void Possibility(const Numbers& mas);
  void GameFinish() { board_.GameFinish(); }

  void onStart() override;
  void onFrame() override;

 protected:
  explicit BoardController(Board& board) : board_(board) {}

  virtual void showWin() { WinPanel->setActive(true); }

 private:
  void forgetWin();
  void clearBoard();
  Tile& addTile(const Template& tile, Cell cell, int nameNumber);

  Board& board_;
};

}  // namespace sliding_puzzle
