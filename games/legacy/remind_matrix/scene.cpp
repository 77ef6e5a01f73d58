/*
 * Builds the menu and the numbered levels of a memory game, in two copies that share one template.
 * A traits struct names the component classes of each copy. A level is a board of tiles, some of
 * them marked by lot, whose buttons report each tap to the tile, the level's count, and either the
 * scoring flag or the mistake handler. The mark for a won level carries the loader, so showing it
 * is what leads on to the next scene.
 */
#include <algorithm>

#include "games/legacy/menu_scene.h"
#include "games/legacy/remind_matrix/remind_matrix.h"
#include "games/legacy/scene_lists.h"
#include "games/legacy/scoring_scene.h"
#include "games/legacy/sounds.h"
#include "shell/routing_keys.h"

using namespace widgets;

namespace remind_matrix {
namespace {

constexpr int kLevels = kGoals.size();

struct Grid {
  int columns;
  int rows;
};
// One grid per level, matching kGoals by index: the first level hides 2 stars among 9 tiles, the
// last 5 among 30.
constexpr std::array<Grid, kLevels> kGrids{{{3, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 4}, {4, 5}, {5, 6}}};

constexpr Color kGround = Color::hex(0x764641);
constexpr Color kBoard = Color::hex(0x4E2A28);
constexpr Color kTile = Color::hex(0xA06C65);
constexpr Color kLit = Color::hex(0x4FC3F7);

constexpr float kBoardY = -120;
constexpr float kBoardRim = 26;
constexpr float kWidestGrid = 880;
constexpr float kLargestPitch = 270;
constexpr float kVerdictY = -820;

// The classes must be swapped as a set. Each Scoring class has a static flag of its own, and the
// Level class beside it reads that same flag; mixing the copies would lose the points.
struct OwnMenuCopy {
  using Level = RemindMatrixClickManager;
  using TileButton = RemindMatrixGameManager;
  using Remembered = RemindMatrixTileManager;
  using Scoring = RemindMatrixScoreManager;
  using Mistake = RemindMatrixWrongAnswer;
  using Loader = RemindMatrixLoadLvl;
};

struct SecondCopy {
  using Level = ClickManager;
  using TileButton = GameManagerRemindMatrix;
  using Remembered = TileManager;
  using Scoring = ScoreManager;
  using Mistake = WrongAnswer;
  using Loader = LoadLvl;
};

// The state "fold" turns the face up and "unfold" turns it down again. No transition leads from
// "rest" to "unfold", so a tile that has not been turned up ignores a request to turn down.
Controller flipping() {
  return {
      {Clip("rest"), animations::flip("Back", "Face").named("fold"), animations::flip("Face", "Back").named("unfold")},
      {{"rest", "fold", "Fold"}, {"fold", "unfold", "Unfold"}, {"unfold", "fold", "Fold"}}};
}

Node& tileSide(Node& tile, const char* name, Color color) {
  Image& side = card(tile, name, {0, 0}, tile.size(), color, tile.size().x / 5);
  side.lipColor = color.darker(0.22f);
  return side.node();
}

Node& buildTile(Node& board, Vec2 at, float side, bool marked) {
  Node& tile = group(board, "Tile", at, Vec2(side));
  tileSide(tile, "Back", kTile);
  // An unmarked tile has a face too, a cross, which appears when it is tapped by mistake.
  Node& face = tileSide(tile, "Face", marked ? kLit : theme::kWrong);
  icon(face, marked ? "star" : "cross", {0, 6}, side * 0.5f, theme::kWhite);
  face.setActive(false);
  tile.add<Animator>(flipping());
  return tile;
}

/// The mark stands under the board, which it closes to further taps.
Node& verdict(Node& canvas, Mark kind) {
  Node& node = legacy::answerMark(canvas, kind, {0, kVerdictY}, 200);
  // Widens the node from the mark's own size to the whole stage, so that the blocker covers every
  // tile.
  node.sizeDelta = kStageSize;
  node.add<TapBlocker>();
  return node;
}

void addPrompts(Node& canvas, int goal) {
  constexpr float kReady = RemindMatrixGameManager::kReadySeconds;
  Node& prompts = group(canvas, "Prompts");
  prompt(prompts, "Remember the tiles that light up").name = "Watch";
  prompt(prompts, "Now tap the " + std::to_string(goal) + " tiles that lit up").name = "Recall";
  // The prompts change at kReadySeconds, the same moment at which the tiles begin to take taps.
  prompts.add<Animator>(
      Clip().on("Watch").active({{0, true}, {kReady, false}}).on("Recall").active({{0, false}, {kReady, true}}));
}

template <class Copy>
void buildLevel(Node& root, int number) {
  // Levels count from 1, the tables from 0.
  const int goal = kGoals[number - 1];
  const auto [columns, rows] = kGrids[number - 1];

  Node& manager = root.addChild("Manager");
  auto& game = manager.add<typename Copy::Level>();
  auto& scoring = manager.add<typename Copy::Scoring>();
  auto& mistake = manager.add<typename Copy::Mistake>();

  legacy::LevelScene scene = legacy::buildLevel(root, {kGround});
  const legacy::WaysOut ways = legacy::addScoreAndPause(scene, game);
  legacy::addLevelPill(scene, number, kLevels);
  addPrompts(scene.canvas, goal);
  game.clip = legacy::soundSource(manager, "TileSound", "tap");
  game.tick = verdict(scene.canvas, Mark::Right);
  // The loader sits on the tick and starts its delay when the tick is first shown. It goes to the
  // following build index, so the levels must stand next to each other in the build order; the
  // last one returns to the main menu.
  game.tick->template add<typename Copy::Loader>().n = number < kLevels ? scenes().activeIndex() + 1 : kMainMenuIndex;
  mistake.level = game;
  mistake.Cross = verdict(scene.canvas, Mark::Wrong);
  mistake.Gameoverpanel = legacy::gameOverPanel(scene, "That tile did not light up.", ways);

  // Three columns would allow 880 / 3 = 293 and are held to 270; four get 220 and five get 176.
  const float pitch = std::min(kLargestPitch, kWidestGrid / static_cast<float>(columns));
  const Vec2 boardSize = Vec2{columns, rows} * pitch + 2 * kBoardRim;
  Node& board = box(scene.canvas, "Board", {0, kBoardY}, boardSize, kBoard, theme::kCardRadius).node();
  const std::vector<int> lots = rng().order(columns * rows);
  for (int place = 0; place < columns * rows; ++place) {
    // Every place draws a different lot, so exactly `goal` tiles are marked: with a goal of 2,
    // those that drew 0 and 1.
    const bool marked = lots[place] < goal;
    Node& tile = buildTile(board, gridCell(place, columns, rows, Vec2(pitch)), pitch * 0.9f, marked);
    auto& press = tile.add<typename Copy::TileButton>();
    press.tile = tile.get<Animator>();
    Button& button = tappable(tile).onClick(press, &Copy::TileButton::OnPress);
    // Added beside the tile's own handler, so one tap both turns the tile and counts. Tiles are
    // numbered from 1.
    button.onClick(game, &Copy::Level::OnButtonPress, place + 1);
    if (marked) {
      // Only marked tiles get the component that shows them at the start; the others stay face
      // down until tapped.
      tile.add<typename Copy::Remembered>().Tile = press.tile;
      button.onClick(scoring, &Copy::Scoring::Enable);
    } else {
      button.onClick(mistake, &Copy::Mistake::Wrong);
    }
  }
}

void buildMenu(Node& root) {
  legacy::buildAskingMenu<RemindMatrixMainMenu>(root, {"Remind Matrix",
                                                       "Some tiles light up for a second. Tap them all from memory.",
                                                       {kGround},
                                                       "cards/memory_matrix"});
}

}  // namespace

SceneList ownMenuScenes() {
  // The menu comes before the levels, and the level names are made from the stem that the manager
  // compares with in onStart.
  return legacy::numberedLevels({{OwnMenuCopy::Level::kMenuScene, buildMenu}}, OwnMenuCopy::Level::kLevelStem, kLevels,
                                buildLevel<OwnMenuCopy>);
}

SceneList secondCopyScenes() {
  // This copy brings no menu scene of its own, so its list holds levels only.
  return legacy::numberedLevels({}, SecondCopy::Level::kLevelStem, kLevels, buildLevel<SecondCopy>);
}

}  // namespace remind_matrix
