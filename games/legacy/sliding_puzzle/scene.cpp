/*
 * Builds the menu and the game scenes of the sliding puzzle. `buildGame` is one template for both
 * copies, which differ in their controller, tile and button classes. It gives the controller a
 * template for each tile and not the tiles, since the controller deals them itself when it starts.
 * The tags on the click sound and the congratulations text are how the tiles and the controller
 * find them.
 */
#include "games/legacy/sliding_puzzle/scene.h"

#include "games/legacy/level_scene.h"
#include "games/legacy/menu_scene.h"
#include "games/legacy/sliding_puzzle/sliding_puzzle.h"
#include "games/legacy/sounds.h"

using namespace widgets;
using legacy::action;
using legacy::withTap;

namespace sliding_puzzle {
namespace {

constexpr const char* kTitle = "Sliding Puzzle";
constexpr const char* kIllustration = "games/sliding_puzzle/card";
constexpr Color kBackdrop = Color::hex(0xB9A6F5);
constexpr Color kFrame = Color::hex(0x4A3799);
constexpr Color kWell = Color::hex(0x32246F);
// Only the alpha changes later: `GameFinish` raises it to 1 to show the text, and `forgetWin` puts
// it back to 0.
constexpr Color kUnseenBlack{0, 0, 0, 0};
/// A tile has the colour of the row in which it belongs.
constexpr Color kRowColors[kSide]{Color::hex(0xFFD9E6), Color::hex(0xFFE9A8), Color::hex(0xC9F2D9),
                                  Color::hex(0xCDE6FF)};

constexpr float kPitch = 224;
// Leaves a space of 16 between neighbouring tiles.
constexpr Vec2 kTileSize{kPitch - 16, kPitch - 16};
constexpr float kBoardY = -18;

/// A tile answers every tap, also one that cannot move it.
class Flinch : public Component {
  void onPointerDown() override { node().get<Animator>().play("pulse"); }
};

/// Lies under its label only while that can be seen.
class Banner : public Component {
  // The text must be the ribbon's first child. Its alpha, set by the win test, thus also switches
  // the paper behind it.
  void onLateFrame() override { node().get<Image>().setEnabled(node().child(0).get<Text>().color.a > 0); }
};

template <class TileName>
Node& buildTile(int number, Node& parent) {
  // The row is that of the tile's place in the solved board: number 7 has index 6, so row 1 and
  // the second colour.
  Image& face = card(parent, "Tile", {0, 0}, kTileSize, kRowColors[cellAt(number - 1).row], 40);
  face.lipColor = face.color.darker(0.22f);
  Node& tile = face.node();
  label(tile, "Number", std::to_string(number), {0, 6}, kTileSize, 108);
  tapCollider(tile);
  tile.add<TileName>().ID = number;
  tile.add<Animator>(Controller({animations::popIn(), animations::pulse(0.14f, 0.92f)}, {}));
  tile.add<Flinch>();
  return tile;
}

Node& addFrame(Node& canvas) {
  Image& frame = card(canvas, "Frame", {0, kBoardY - 6}, {theme::kContentWidth, theme::kContentWidth + 12}, kFrame);
  frame.lipColor = kFrame.darker(0.2f);
  // Four pitches and 16 make 912, which leaves a rim of 16 around the outer tiles.
  box(canvas, "Well", {0, kBoardY}, Vec2(kSide * kPitch + 16), kWell, 50);
  // A node apart from the frame and the well, as the controller destroys all children of its own
  // node before it lays out a board.
  return group(canvas, "Board", {0, kBoardY});
}

/// A ribbon across the win panel, which comes with it, in place of that panel's heading.
void addCongratulations(Node& panels) {
  constexpr Vec2 kSize{930, 140};
  Node& banner = card(panels, "Banner", {0, 235}, kSize, theme::kGold, 36).node();
  banner.sortingOrder = theme::kPanelOrder + 1;
  label(banner, "Congratulations", "Congratulations!", {0, 6}, kSize, 76, kUnseenBlack).node().tag =
      kCongratulationsTag;
  banner.add<Banner>();
}

void addBoardButtons(const legacy::LevelScene& scene, BoardController& controller) {
  constexpr Vec2 kSize{462, theme::kButtonHeight};
  // The outer edge of the right button meets `kRightEdge`, and `-kX` mirrors it for the left one.
  constexpr float kX = theme::kRightEdge - kSize.x / 2;
  button(scene.canvas, "btnStartOver", "Start Over", {-kX, theme::kAnswerY}, kSize, theme::kSoftInk)
      .onClick(withTap(action(controller, &BoardController::RestartGame)));
  button(scene.canvas, "btnNewGame", "New Game", {kX, theme::kAnswerY}, kSize, theme::kBlue)
      .onClick(withTap(action(controller, &BoardController::StartNewGame)));

  Node& question = legacy::quitPanel(scene.panels, action(controller, &BoardController::ExitGame),
                                     [] { findNode("QuitPanel")->setActive(false); });
  // The captured reference names the node itself and not a local of this function, so it holds
  // after the return for as long as the node lives.
  roundButton(scene.hud, "btnExit", "power", theme::kHudRight).onClick(withTap([&question] {
    question.setActive(true);
  }));
}

void addPanels(const legacy::LevelScene& scene, BoardController& controller, Buttons& buttons) {
  const Button::Action toMenu = action(buttons, &Buttons::MainMenuButon);
  controller.WinPanel =
      legacy::winPanel(scene, "All fifteen tiles are in order.", {action(buttons, &Buttons::Restart), toMenu});
  controller.WinPanel->child("Card/Heading").setActive(false);
  buttons.PausePanel =
      legacy::pausePanel(scene, action(buttons, &Buttons::Pause), action(buttons, &Buttons::ResumeButton),
                         {action(buttons, &Buttons::InsideGameRestart), toMenu});
  buttons.instruction = legacy::tipPanel(scene,
                                         {kIllustration,
                                          "Tap a tile beside the gap to move it.\nPut the tiles in order, row by row, "
                                          "with the gap at the end."},
                                         action(buttons, &Buttons::Skip));
}

template <class ControllerName, class TileName, class ButtonsName>
void buildGame(Node& root) {
  const legacy::LevelScene scene = legacy::buildLevel(root, {kBackdrop});
  legacy::soundSource(root, "ClickFx", "tap").node().tag = kClickTag;
  title(scene.hud, kTitle, theme::kInk);
  prompt(scene.canvas, "Put the tiles in order from 1 to 15.");

  BoardController& controller = addFrame(scene.canvas).add<ControllerName>();
  for (int number = 1; number <= kTiles; ++number) {
    // Binding the number leaves the parent open, which the controller supplies when it
    // instantiates the template. `cells[0]` makes tile 1, an order on which `RestartGame` relies.
    controller.cells[number - 1] = std::bind_front(buildTile<TileName>, number);
  }
  controller.offsetX = controller.offsetY = kPitch;
  // With the pitches that `onStart` takes off, this centres the board: 560 - 224 puts the top row
  // at 336, and 560 - 896 the bottom row at -336.
  controller.startPosY = (kSide + 1) * kPitch / 2;
  controller.startPosX = -controller.startPosY;

  addCongratulations(scene.panels);
  addBoardButtons(scene, controller);
  addPanels(scene, controller, root.addChild("Manager").add<ButtonsName>());
}

void buildMenu(Node& root) {
  auto& menu = root.addChild("Menu").add<SlideNumberMainMenu1>();
  legacy::buildMenu(root, menu,
                    {kTitle, "Fifteen tiles and one gap. Slide them back into order.", {kBackdrop}, kIllustration},
                    action(menu, &SlideNumberMainMenu1::OnExit));
}

}  // namespace

SceneList firstCopyScenes() {
  return {{kMenuScene, buildMenu},
          {kGameScene, buildGame<SlideNumberGameController, SlideNumberPuzzle, SlideNumberGameManager>}};
}

SceneList secondCopyScenes() {
  // This list has no menu, so its first scene is the game itself.
  return {{"NumberSequenceGame", buildGame<GameController, Puzzle, GameManagerNumberSequence>}};
}

}  // namespace sliding_puzzle
