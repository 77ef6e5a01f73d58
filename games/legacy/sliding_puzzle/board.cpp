/*
 * Deals a shuffled board, slides its tiles and spots the win. The controller and its tiles work on
 * one shared `Board`: a tap moves a tile in `grid`, `GameFinish` tests the result and raises
 * `win`, and the controller's `onFrame` shows it once. `onStart` must work out `position` before
 * the first deal, since the tiles are placed from it.
 */
#include "games/legacy/sliding_puzzle/board.h"

#include "engine/services/services.h"

namespace sliding_puzzle {

Numbers Board::numbers() const {
  Numbers read{};
  for (int index = 0; index < kCells; ++index) {
    const auto [column, row] = cellAt(index);
    read[index] = grid[column][row] ? grid[column][row]->get<Tile>().ID : kGap;
  }
  return read;
}

void Board::GameFinish() {
  if (!isSolved(numbers())) return;
  for (const auto& column : grid) {
    for (const Ref<Node>& tile : column) {
      if (tile) tile->get<Tile>().setEnabled(false);
    }
  }
  win = true;
  txt->get<Text>().color.a = 1;
}

void Tile::onPointerDown() {
  Clickfx->get<AudioSource>().play();
  const Numbers numbers = board_.numbers();
  if (const std::optional<Cell> gap = gapBeside(numbers, ID)) {
    const Cell own = cellOf(numbers, ID);
    ReplaceBlocks(own.column, own.row, gap->column, gap->row);
  }
}

void Tile::ReplaceBlocks(int x, int y, int XX, int YY) {
  board_.grid[x][y]->setLocalPosition(board_.position[XX][YY]);
  // `grid` must change before the win test, which reads the numbers from it.
  board_.grid[XX][YY] = std::exchange(board_.grid[x][y], nullptr);
  board_.GameFinish();
}

void BoardController::onStart() {
  for (int index = 0; index < kCells; ++index) {
    const auto [column, row] = cellAt(index);
    // One pitch is added even for column 0, so the start point lies outside the board: from -560
    // with a pitch of 224, the columns are at -336, -112, 112 and 336.
    board_.position[column][row] = Vec2{startPosX, startPosY} + Vec2{column + 1, row + 1} * Vec2{offsetX, -offsetY};
  }
  board_.txt = findTagged(kCongratulationsTag);
  node().forEachActive([this](Node& below) {
    if (auto* box = below.tryGet<Collider>()) boxes.emplace_back(box);
    if (auto* tile = below.tryGet<Tile>()) p_script.emplace_back(tile);
  });
  RandomPuzzle(1);
}

void BoardController::onFrame() {
  if (std::exchange(board_.win, false)) showWin();
}

void BoardController::StartNewGame() {
  forgetWin();
  RandomPuzzle(1);
}

void BoardController::RestartGame() {
  forgetWin();
  clearBoard();
  for (int index = 0; index < kCells; ++index) {
    if (checkmas[index] != kGap) addTile(cells[checkmas[index] - 1], cellAt(index), index);
  }
}

void BoardController::ExitGame() { services().device.quit(); }

void BoardController::RandomPuzzle(int r_s) {
  if (r_s != 0) {
    random_cells = cells;
    rng().shuffle(random_cells);
  }
  CreatePuzzle();
}

void BoardController::CreatePuzzle() {
  clearBoard();
  // Never in the last column or row, so no deal is solved already.
  h = rng().whole(0, kSide - 2);
  v = rng().whole(0, kSide - 2);
  for (int index = 0, dealt = 0; index < kCells; ++index) {
    if (index == v * kSide + h) {
      checkmas[index] = kGap;
    } else {
      checkmas[index] = addTile(random_cells[dealt], cellAt(index), dealt).ID;
      ++dealt;
    }
  }
  for (const Ref<Collider>& box : boxes) {
    if (box) box->setEnabled(true);
  }
  for (const Ref<Tile>& tile : p_script) {
    if (tile) tile->setEnabled(true);
  }
  Possibility(checkmas);
}

void BoardController::Possibility(const Numbers& mas) {
  sum = inversions(mas);
  zero = cellOf(mas, kGap).row + 1;
  // Sliding keeps the parity of this total, and the solved board has 0 + 4, so only an even one
  // can be solved. The retry keeps the order of the tiles and thus `sum`: an even `sum` needs the
  // gap in row 2, an odd one in row 1 or 3.
  if ((sum + zero) % 2 != 0) CreatePuzzle();
}

void BoardController::forgetWin() {
  // A win not yet shown would otherwise open the panel over the new board.
  board_.win = false;
  board_.txt->get<Text>().color.a = 0;
}

void BoardController::clearBoard() {
  for (Node* tile : node().children()) tile->destroy();
  board_.grid = {};
}

Tile& BoardController::addTile(const Template& tile, Cell cell, int nameNumber) {
  Node& made = instantiate(tile, node());
  made.name = "ID-" + std::to_string(nameNumber);
  made.setLocalPosition(board_.position[cell.column][cell.row]);
  board_.grid[cell.column][cell.row] = made;
  return made.get<Tile>();
}

}  // namespace sliding_puzzle
