/*
 * Builds two scenes, the board on which the odd shape is sought and the level select that leads to
 * it. For play, the game component receives its palettes, a fixed set of places and the animations
 * for them; a tap on any place goes to btnShape. For the level select, every level gets an open
 * face over its locked tile, and those above level 1 also get a btnCheckerShapes.
 */
#include "games/attention/space_shapes/scene.h"

#include "games/attention/level_select_scene.h"
#include "games/attention/space_shapes/shapes_level_select.h"
#include "games/attention/space_shapes/space_shapes.h"
#include "games/frame/scene.h"

using namespace widgets;

namespace space_shapes {
namespace {

// The 24 places have to hold what the rules can draw: at most 18 of the main kind and 5 of the
// second, 23 together.
constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr Vec2 kPitch{240, 240};
constexpr Vec2 kBoardAt{0, -134};
constexpr Vec2 kShapeSize{204, 204};
// The places are shaken out of their grid, but never so far that two shapes touch.
constexpr float kRowShift = 24;
// Neighbours are 240 - 204 = 36 apart, and two of them can approach by 2 * 14 = 28, which leaves 8
// before they are tilted. The row shift changes nothing within a row, as it moves the whole of it.
constexpr float kScatter = 14;
constexpr float kTilt = 22;

// Joins colour and form into a file name, so "red" and "gem" give "games/space_shapes/red_gem"; a
// form may be listed only where that picture exists.
GameManager_SpaceShapes::Palette palette(const std::string& colour, std::initializer_list<const char*> forms) {
  GameManager_SpaceShapes::Palette sprites;
  for (const char* form : forms) sprites.emplace_back("games/space_shapes/" + colour + "_" + form);
  return sprites;
}

void addPalettes(GameManager_SpaceShapes& game) {
  game.AllShapes = palette("all", {"rocket", "planet", "star", "ufo", "alien", "comet"});
  game.RedShapes = palette("red", {"rocket", "star", "asteroid", "gem"});
  game.BlueShapes = palette("blue", {"planet", "ufo", "gem", "comet"});
  game.YellowShapes = palette("yellow", {"star", "moon", "bolt", "planet"});
  game.PurpleShapes = palette("purple", {"alien", "satellite", "moon", "ufo"});
  game.OrangeShapes1 = palette("orange_1", {"sun", "comet", "rocket", "moon"});
  game.OrangeShapes2 = palette("orange_2", {"asteroid", "bolt", "satellite", "star"});
}

void addBoard(Node& sky, GameManager_SpaceShapes& game) {
  Node& board = group(sky, "Board", kBoardAt);
  Random scatter(1);  // The same sky every time.
  for (int place = 0; place < kColumns * kRows; ++place) {
    // Rows are shifted by turns: places 0 to 3 go left, 4 to 7 right.
    const float shift = place / kColumns % 2 == 0 ? -kRowShift : kRowShift;
    // Braces fix the order of the draws, x before y, and the tilt comes third. One draw more or
    // less would change every later place.
    const Vec2 offset{shift + scatter.real(-kScatter, kScatter), scatter.real(-kScatter, kScatter)};
    Node& shape = picture(board, "Pos", {}, gridCell(place, kColumns, kRows, kPitch) + offset, kShapeSize).node();
    shape.angle = scatter.real(-kTilt, kTilt);
    shape.add<Animator>();
    shape.add<RotatorNew>();
    tappable(shape).onClick(game, &GameManager_SpaceShapes::btnShape);
    game.ShapePositions.emplace_back(shape);
  }
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_SpaceShapes>();
  const RoundScene scene = buildRound(root, game,
                                      {.backdrop = settingOf("SpaceShapes"),
                                       .wayOut = WayOut::Back,
                                       .markOffset = {72, 72},
                                       .markSize = 96,
                                       .nativeBanner = true});
  prompt(scene.canvas, Caption::step(&Texts::Tap_the_unique_object));
  addPalettes(game);
  addBoard(scene.canvas, game);

  // Shapes come and go by their size, so that one that has gone cannot be tapped.
  game.FadeInAnim = animations::popIn();
  game.FadeOutAnim = Clip("fadeOut").scale({{0, 1}, {0.45f, 0, Ease::In}});
  game.PulseAnim = animations::pulse(0.5f, 1.34f);
}

void buildLevelSelect(Node& root) {
  auto& screen = root.addChild("Manager").add<ShapesLevelSelect>();
  const auto scene =
      attention::buildLevelSelectScene(root, "SpaceShapes", kLevelCount, &Texts::Examine_multiple_colors);
  scene.back.onClick(screen, &ShapesLevelSelect::btnHome);
  for (int level = 1; level <= kLevelCount; ++level) {
    // The face bears the level's unlock key as its name, such as "Shapes7" for level 7.
    Node& face = scene.openFace(level, kUnlockPrefix + std::to_string(level));
    tappable(face).onClick(screen, &ShapesLevelSelect::btnSelectLevel, level);
    if (level > 1) face.add<btnCheckerShapes>();
  }
}

}  // namespace space_shapes
