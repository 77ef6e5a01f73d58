/*
 * Builds a scene in which numbers are tapped from small to large. The manager comes first, since
 * the shared round scene is built around it; the canvas then gets a picture instruction and 21
 * places. The manager also receives the button template and two clips, which find their targets by
 * child name, so "Right" and "Halo" must be spelled alike in numberButton() and build().
 */
#include "games/frame/scene.h"

#include "games/speed/ascending_numbers/ascending_numbers.h"

using namespace widgets;

namespace ascending_numbers {
namespace {

constexpr float kDiameter = 200;
constexpr int kRows = 6;
// A button is 200 wide and 212 tall, so 52 stay free between columns and 28 between rows.
constexpr Vec2 kPitch{252, 240};
constexpr float kFieldY = -150;

Node& numberButton(Node& parent) {
  Node& node = card(parent, "Number", {0, 0}, {kDiameter, kDiameter + 12}, theme::kPaper, kDiameter / 2).node();
  node.tag = kShapeTag;
  label(node, "Label", "", {0, 6}, Vec2(kDiameter), 108);
  constexpr Vec2 kBadgeAt{74, 80};
  mark(node, "Right", Mark::Right, kBadgeAt, 84).setActive(false);
  Image& halo = disc(node, "Halo", {0, 6}, kDiameter + 8, theme::kClear);
  halo.outline = 18;
  halo.outlineColor = theme::kInk;
  halo.node().setActive(false);

  node.add<Animator>(animations::popIn());
  tappable(node).onClick(node.add<ButtonManager_AcsendingNumbers>(), &ButtonManager_AcsendingNumbers::btnClick);
  return node;
}

/// Rows of four and of three in turn, so that a set looks scattered and no two buttons touch.
void addPlaces(Node& canvas, GameManager_AcsendingNumbers& game) {
  for (int row = 0; row < kRows; ++row) {
    const int columns = row % 2 == 0 ? 4 : 3;
    for (int column = 0; column < columns; ++column) {
      // The index counts in the width of its own row: row 1 has three columns and takes 3 to 5,
      // which is row 1 of a grid three wide.
      const Vec2 at = gridCell(row * columns + column, columns, kRows, kPitch) + Vec2{0, kFieldY};
      game.ShapPos.emplace_back(group(canvas, "ShapPos", at));
    }
  }
}

/// The text table has no line for this game, so a picture says it: tap, from small to large.
void addInstruction(Node& canvas) {
  Node& plate = prompt(canvas, "");
  icon(plate, "hand", {-300, 0}, 84, theme::kWhite);
  for (int step = 0; step < 3; ++step) {
    const auto growth = static_cast<float>(step);
    const Vec2 at{-140 + 210 * growth, 0};
    const float size = 64 + 20 * growth;
    Node& face = disc(plate, "Example", at, size, theme::kPaper).node();
    label(face, "Digit", std::to_string(2 + 3 * step), {0, 0}, Vec2(size), size * 0.66f);
    // The arrow sits in the middle of its gap: the first two discs end at -108 and begin at 28,
    // and 70 - 110 gives -40.
    if (step > 0) icon(plate, "arrow", at - Vec2{110, 0}, 64, theme::kWhite).node().angle = -90;
  }
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_AcsendingNumbers>();
  const RoundScene scene =
      buildRound(root, game, {.backdrop = {catalog::categories()[catalog::Speed].color}, .wayOut = WayOut::Back});
  addInstruction(scene.canvas);
  addPlaces(scene.canvas, game);
  game.ShapePrefab = numberButton;
  // on() steers the tracks after it, so the button itself pulses while the halo is just switched
  // on.
  game.PopAnim = animations::pulse(0.5f, 1.25f).looping().on("Halo").active({{0, true}});
  game.FadeAnim = Clip("fade")
                      .scale({{0, 1}, {0.3f, 0.75f, Ease::Out}})
                      .alpha({{0, 1}, {0.3f, 0.45f, Ease::Out}, {1, 0}})
                      .on("Right")
                      .active({{0, true}})
                      .on("Halo")
                      .active({{0, false}});
}

}  // namespace ascending_numbers
