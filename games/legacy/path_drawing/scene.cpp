/*
 * Builds the menu and the board on which a path is drawn. Each cell receives in advance all pieces
 * of path it may ever show, hidden and named by direction, so that the game only has to switch one
 * on by name. The cells are then linked to their neighbours, and the handle is laid over the
 * starter last. Piece names and the order of the cells must match what the game code and
 * linkNeighbours expect.
 */
#include "games/legacy/path_drawing/scene.h"

#include "engine/ui/scroll_view.h"
#include "games/legacy/level_scene.h"
#include "games/legacy/menu_scene.h"
#include "games/legacy/path_drawing/path_drawing.h"
#include "games/legacy/sounds.h"

using namespace widgets;

namespace path_drawing {
namespace {

constexpr const char* kMenuScene = "PathDrawingMenu";
constexpr Color kBackdrop = Color::hex(0x3BB3BF);
constexpr Color kBoard = Color::hex(0x0B5563);
constexpr Color kFreeCell = Color::hex(0xDDF4F4);

constexpr int kColumns = 5;
constexpr int kRows = 7;
// The middle of the last row but one: (7 - 2) * 5 + 5 / 2 = 27, which is row 5 and column 2,
// counted from 0.
constexpr int kStarterIndex = (kRows - 2) * kColumns + kColumns / 2;
constexpr Vec2 kPitch{184, 184};
constexpr Vec2 kCellSize = kPitch - 16.0f;
/// A piece reaches into its neighbours, so that no seam shows.
constexpr Vec2 kPieceSize = kPitch * 1.25f;

// The name is a part of the piece names and must equal what TestRaceScript::stepFrom returns. The
// angle is in degrees, a quarter turn from each direction to the next.
struct Direction {
  const char* name;
  int angle;
};
constexpr Direction kDirections[]{{"Right", 0}, {"Up", 90}, {"Left", 180}, {"Down", 270}};

/// The pictures are drawn for a path that comes from the left and, where it turns, turns upwards.
Node& addPiece(Node& cell, std::string name, const std::string& shape, const Direction& entering) {
  Node& piece = picture(cell, std::move(name), "games/path_drawing/" + shape, {0, 0}, kPieceSize).node();
  piece.angle = static_cast<float>(entering.angle);
  piece.setActive(false);
  return piece;
}

void addPieces(Node& cell) {
  for (const Direction& entering : kDirections) {
    Node& head = addPiece(cell, entering.name, "head", entering);
    // A head is switched on when the path enters its cell, so each step sounds once. The starter
    // has no head and stays silent.
    auto& step = head.add<AudioSource>();
    step.clip = "tap";
    step.playOnEnable = true;

    for (const Direction& leaving : kDirections) {
      // Entering by "Right" (0) and leaving by "Up" (90) gives 90, the turn as drawn. Entering by
      // "Up" and leaving by "Right" gives (0 - 90 + 360) % 360 = 270, the turn to the other side.
      // Adding 360 keeps the remainder from going negative.
      const int turn = (leaving.angle - entering.angle + 360) % 360;
      // A path cannot turn back, since the cell it came from is taken, so no piece is needed.
      if (turn == 180) continue;
      Node& piece =
          addPiece(cell, std::string(entering.name) + leaving.name, turn == 0 ? "straight" : "turn", entering);
      // Mirrors the drawn turn across the direction of entry, so one picture serves both sides.
      if (turn == 270) piece.scale.y = -1;
    }
  }
}

Node& addCell(Node& board, int index) {
  const bool starter = index == kStarterIndex;
  // ClickMe recognises the first cell of a path by this name alone.
  Node& cell = card(board, starter ? TestRace_GameManager::kStarter : "Cell", gridCell(index, kColumns, kRows, kPitch),
                    kCellSize, kFreeCell, 36)
                   .node();
  tapCollider(cell);
  cell.add<TestRaceScript>();
  if (starter) {
    // Nothing enters the starter, so there a single direction names the way out.
    for (const Direction& leaving : kDirections) addPiece(cell, leaving.name, "tail", leaving);
  } else {
    addPieces(cell);
  }
  return cell;
}

void linkNeighbours(const std::vector<Ref<Node>>& cells) {
  const auto at = [&](int column, int row) -> Ref<Node> {
    // Outside the board the link is null. Without the check on the column, the left neighbour of
    // column 0 in row 1 would be index 1 * 5 - 1 = 4, the far end of the row above.
    return column >= 0 && column < kColumns && row >= 0 && row < kRows ? cells[row * kColumns + column] : nullptr;
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      auto& links = at(column, row)->get<TestRaceScript>();
      // Row 0 is the top row, so the neighbour above has the smaller row number.
      links.OptionTop = at(column, row - 1);
      links.OptionBottom = at(column, row + 1);
      links.OptionLeft = at(column - 1, row);
      links.OptionRight = at(column + 1, row);
    }
  }
}

void buildGame(Node& root) {
  auto& game = root.addChild("Manager").add<TestRace_GameManager>();
  const legacy::LevelScene scene = legacy::buildLevel(root, {kBackdrop});
  roundButton(scene.hud, "btnBack", "back", theme::kHudLeft).onClick(legacy::withTap([] {
    scenes().load(kMenuScene);
  }));
  title(scene.hud, "Path Drawing", theme::kInk);
  prompt(scene.canvas, "Drag the gold handle from tile to tile.\nLet go to start again.");

  Node& board = box(scene.canvas, "Board", {0, -150}, kPitch * Vec2{kColumns, kRows} + 52.0f, kBoard, 60).node();
  const Vec2 start = gridCell(kStarterIndex, kColumns, kRows, kPitch);
  disc(board, "Socket", start, 100, theme::kGold);
  // Stored in index order, row by row, as linkNeighbours looks them up by row * kColumns + column.
  for (int index = 0; index < kColumns * kRows; ++index) game.Cells.emplace_back(addCell(board, index));
  linkNeighbours(game.Cells);

  // It rests on the starter and covers it, so that a mouse that merely wanders by begins no path.
  Node& handle = picture(board, "Handle", "games/path_drawing/handle", start, kPitch).node();
  // Selector switches this area off during a drag, so that the cells below can feel the pointer.
  handle.add<DragArea>();
  handle.add<Selector>();
}

void buildMenu(Node& root) {
  auto& menu = root.addChild("Menu").add<MainMenu1>();
  legacy::buildMenu(root, menu,
                    {"Path Drawing",
                     "Draw a winding path from tile to tile. It can never cross itself.",
                     {kBackdrop},
                     "games/path_drawing/card"},
                    legacy::action(menu, &MainMenu1::OnExit));
}

}  // namespace

SceneList ownScenes() { return {{kMenuScene, buildMenu}, {"Game", buildGame}}; }

}  // namespace path_drawing
