/*
 * Builds the start scene, which holds little more than camera and backdrop, and the play scene, a
 * square of cells ringed by edge buttons. buildPlay creates the game component first, because the
 * shared frame, the grid and the edge buttons store references in it as they are made. Mirrors,
 * ball, marks and trail are handed over as templates for play to instantiate. Their sizes come
 * from the same pitch as the board's, the distance between two cell centres, so one formula fits
 * the scene to any side.
 */
#include <algorithm>
#include <cmath>

#include "games/memory/mirror_ball/mirror_ball.h"
#include "games/memory/round_scene.h"

using namespace widgets;

namespace mirror_ball {
namespace {

constexpr Color kBoardColor = Color::hex(0x40200F);
constexpr Color kCellColor = Color::hex(0x6B3820);
constexpr Color kTrailColor = Color::hex(0xFFE9A8);
constexpr Vec2 kBoardCentre{0, -210};
constexpr float kBoardRoom = 1008;  ///< For the cells and the edge buttons on both sides.
constexpr float kCellGap = 10;
constexpr float kLapSeconds = 1.4f;
constexpr int kMirrorOrder = 1;
constexpr int kBallOrder = 2;

// In cells. Between two physics steps the ball goes at most 0.2, which is less than it takes to pass anything; in the
// 0.2 s before the exits open it goes about 1, clear of the launcher and well short of the nearest exit.
constexpr float kCellsPerSecond = 5;
constexpr float kBallRadius = 0.12f;
constexpr Vec2 kMirrorBody{0.9f, 0.06f};
constexpr float kSpotSize = 0.3f;  ///< What the ball must touch of a cell or an edge button.

constexpr Collider::Layers kBallLayer = 1;
constexpr Collider::Layers kBoardLayer = 2;

Sprite art(const char* name) { return std::string("games/mirror_ball/") + name; }

/// A collider that meets the ball alone.
Collider& obstacle(Node& node, Vec2 size) {
  auto& body = node.add<Collider>();
  body.size = size;
  body.layer = kBoardLayer;
  body.meets = kBallLayer;
  return body;
}

// Only the glass is animated: the mirror's body must be whole whenever the ball starts.
Template mirror(const char* tag, Sprite sprite, float angle, float pitch) {
  // Built once for the template and captured by value, so the mirrors made from it share the same
  // clips and do not depend on this call's locals.
  const Controller states({Clip("show").on("Glass").scale({{0, 0}, {0.12f, 1, Ease::Out}}),
                           Clip("closeanimation").on("Glass").scale({{0, 1}, {0.2f, 0, Ease::In}}),
                           Clip("hit").on("Glass").scale({{0, 1}, {0.08f, 1.25f, Ease::Out}, {0.25f, 1}})},
                          {});
  return [=](Node& cell) -> Node& {
    Node& node = group(cell, "Mirror");
    node.tag = tag;
    node.angle = angle;
    node.sortingOrder = kMirrorOrder;
    obstacle(node, kMirrorBody * pitch);
    // The node is turned so that its thin body lies across the cell's diagonal. The glass is
    // turned back by the same angle and stands upright, so the slant the player sees has to be
    // drawn in the art.
    picture(node, "Glass", sprite, {0, 0}, Vec2(pitch - kCellGap)).node().angle = -angle;
    node.add<Animator>(states);
    return node;
  };
}

Template ball(float pitch) {
  return [=](Node& launcher) -> Node& {
    Node& node = picture(launcher, "Ball", art("ball"), {0, 0}, Vec2(pitch * 0.55f)).node();
    // A new ball comes out inactive; whoever instantiates it has to activate it.
    node.setActive(false);
    node.sortingOrder = kBallOrder;
    auto& body = node.add<Collider>();
    // The body is much smaller than the picture, so contact comes near the middle of a cell. At a
    // pitch of 144 the picture is 79.2 wide and the body's radius is 17.28.
    body.radius = kBallRadius * pitch;
    body.layer = kBallLayer;
    node.add<translate>();
    return node;
  };
}

void grid(Node& board, slidecreator& game, int side, float pitch) {
  // The plate overhangs the outer cells by one and a half gaps: one from the added size, half from
  // the cells being a gap narrower than the pitch.
  box(board, "Plate", {0, 0}, Vec2(static_cast<float>(side) * pitch + 2 * kCellGap), kBoardColor, 28);
  for (int index = 0; index < side * side; ++index) {
    Node& cell =
        box(board, "Cell", gridCell(index, side, side, Vec2(pitch)), Vec2(pitch - kCellGap), kCellColor, 16).node();
    cell.tag = kCellTag;
    // A trigger lets the ball pass and reports its leaving, on which translate::onTriggerExit
    // drops the trail. As a solid body the cell would stop the ball.
    obstacle(cell, Vec2(kSpotSize * pitch)).isTrigger = true;
    // The list runs row by row, so a cell's place in it is row * side + column.
    game.sprites.emplace_back(cell);
  }
}

void edgeButtons(Node& board, slidecreator& game, int side, float pitch) {
  const Controller flash = chaseFlash(4 * side, kLapSeconds);
  const int span = side + 2;
  const auto edgeButton = [&](const char* tag, int column, int row) -> Node& {
    // The ring is addressed as a grid two wider than the board, with the same pitch and centre, so
    // each button lines up with its row or column. For side 5, span is 7, and the first left
    // button, column 0 and row 1, has index 7.
    Node& node = group(board, "Exit", gridCell(row * span + column, span, span, Vec2(pitch)), Vec2(pitch));
    node.tag = tag;
    picture(node, "Face", art("exit"), {0, 0}, Vec2(pitch * 0.92f));
    picture(node, "Light", art("exit_lit"), {0, 0}, Vec2(pitch * 0.92f)).node().alpha = 0;
    // A button starts inert: it takes no taps, its body is off and its flash is stopped. Play has
    // to switch on each of the three when it is wanted.
    tappable(node).onClick(game, &slidecreator::activateBall).interactable = false;
    obstacle(node, Vec2(kSpotSize * pitch)).setEnabled(false);
    node.add<Animator>(flash).setEnabled(false);
    node.add<lighteffects>().slidescript = game;
    return node;
  };
  // Lines run from 1 to side, which leaves the four corners of the ring empty. Buttons with the
  // same index in opposite lists face each other across the board.
  for (int line = 1; line <= side; ++line) {
    game.up_button.emplace_back(edgeButton("up", line, 0));
    game.down_button.emplace_back(edgeButton("down", line, span - 1));
    game.left_button.emplace_back(edgeButton("left", 0, line));
    game.right_button.emplace_back(edgeButton("right", span - 1, line));
  }

  // Neighbours in this list are neighbours on the board, so a light that runs through it goes
  // round the ring. The lower and left lists are reversed for that. With side 5, 0 to 4 are the
  // top, 5 to 9 the right, 10 is the bottom right and 19 the upper left.
  const auto clockwise = std::back_inserter(game.buttonsforball);
  std::ranges::copy(game.up_button, clockwise);
  std::ranges::copy(game.right_button, clockwise);
  std::ranges::reverse_copy(game.down_button, clockwise);
  std::ranges::reverse_copy(game.left_button, clockwise);
}

/// Two sentences: more than the usual prompt holds.
void instruction(Node& parent) {
  constexpr float kTaller = 64;
  Node& plate = prompt(parent, &Texts::Some_reflectors_will_appear_on_the_screen_Remember_them);
  // Moving the centre down by half of the added height keeps the top edge in place, so the plate
  // grows downwards only.
  plate.anchoredPosition.y -= kTaller / 2;
  plate.sizeDelta.y += kTaller;
  plate.child(0).sizeDelta.y += kTaller;
}

}  // namespace

void buildStart(Node& root) {
  cameraAndBackdrop(root, settingOf("MirrorBall"));
  root.addChild("Level_manger").add<Level_manger>();
}

void buildPlay(Node& root, int side) {
  auto& game = root.addChild("Manager").add<slidecreator>();
  const MemoryScene scene = buildMemoryRound(root, game, settingOf("MirrorBall"), &slidecreator::restrat);
  game.scoretext = scene.linePill("scoretext", 0);
  pulseOnChange(game.scoretext->node(), 1.08f);
  game.trail_text = scene.linePill("trail_text", 1);
  // The counter exists only once buildMemoryRound has made it, so this cannot move further up.
  game.StartingCounter->anchoredPosition = kBoardCentre;
  instruction(scene.canvas);

  Node& banner = card(scene.table, "LevelBanner", {0, 420}, {400, 196}, theme::kGold, 48).node();
  banner.add<Animator>(animations::popIn());
  game.showlevelbut = label(banner, "showlevelbut", "", {0, 6}, {370, 170}, theme::kHeadingSize);

  // The two extra columns are the edge buttons. A side of 5 gives 1008 / 7 = 144.
  const float pitch = kBoardRoom / static_cast<float>(side + 2);
  Node& board = group(scene.table, "Board", kBoardCentre);
  grid(board, game, side, pitch);
  edgeButtons(board, game, side, pitch);

  game.blueSprite = art("launcher");
  game.pickedSprite = art("exit_lit");
  // Tag, picture and angle have to agree: translate recognises a mirror by its tag, but the bounce
  // follows the normal of the turned body.
  game.clone = mirror(kRisingTag, art("mirror_rising"), 45, pitch);
  game.clone1 = mirror(kFallingTag, art("mirror_falling"), -45, pitch);
  game.ball = ball(pitch);
  // translate::reflect rounds the velocity at each mirror, so a fractional speed would change at
  // the first bounce.
  game.speedofball = static_cast<int>(std::lround(kCellsPerSecond * pitch / kWorldUnit));
  game.tickprefabs = lastingMark(Mark::Right, pitch * 0.8f);
  game.crossprefabs = lastingMark(Mark::Wrong, pitch * 0.8f);
  game.effectballprefab = [pitch](Node& cell) -> Node& {
    return disc(cell, "Trail", {0, 0}, pitch / 5, kTrailColor).node();
  };
}

}  // namespace mirror_ball
