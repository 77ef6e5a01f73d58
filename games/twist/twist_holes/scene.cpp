/*
 * Builds a round's scene: three target towers on a panel above, three play towers on a table
 * below, four rings for each side and a banner that announces the trial. Towers, rings and banner
 * are handed to the manager, which deals the rings among the towers. Small components then follow
 * the game's state frame by frame: they draw a moved ring on a path around the pegs, point at
 * towers where a held ring can go, and write the trial number. The order in which a tower gets its
 * children matters, since its mark and rings are found by index.
 */
#include "games/frame/scene.h"

#include <cmath>

#include "games/twist/twist_holes/towers.h"
#include "games/twist/twist_holes/twist_holes.h"

using namespace widgets;

namespace twist_holes {
namespace {

constexpr Color kTargetPanel = Color::hex(0x363B63);
constexpr Color kTable = Color::hex(0xE2C9AE);
constexpr Color kAccent = Color::hex(0x7456D8);

/// A ring is half a tower unit thick, and 52 in its picture. The sizes below are the pictures', in tower units.
constexpr float kTowerUnit = 104;
constexpr Vec2 kTowerSize = Vec2{320, 400} / kTowerUnit;
constexpr Vec2 kTowerOffset = Vec2{0, -10} / kTowerUnit;
constexpr Vec2 kRingSize = Vec2{280, 120} / kTowerUnit;
constexpr Vec2 kHover = Vec2{0, 250} / kTowerUnit;

/// One row of three towers.
struct Side {
  const char* name;
  // Goes before the file names of the base and the peg; it is empty for the play side.
  const char* art;
  float y;
  // The distance between the centres of neighbouring towers, on the canvas.
  float pitch;
  float scale;
};

constexpr Side kTarget{"CheckerHolder", "target_", 345, 304, 0.92f};
constexpr Side kPlay{"Holder", "", -440, 336, 1};
constexpr float kBannerY = -10;

Sprite art(const std::string& name) { return "games/twist_holes/" + name; }

/// A dropped ring is in its place at once, straight through the pegs. The eye sees it go over them and down its own.
class GoesOverPegs : public Component {
  static constexpr float kSpeed = 22;
  static constexpr float kSettleHeight = 0.3f;
  static constexpr float kInLine = 0.01f;

  // The node itself takes the short way, and drawn_ is where the ring is seen. The difference
  // becomes the draw offset, so the game's own positions are never touched.
  void onLateFrame() override {
    const auto& ring = node().get<RingController>();
    const Vec2 place = node().position();
    // While the ring is hidden, its drawn place waits a little above the real one. Once shown, it
    // settles from there onto the stack.
    if (!node().child(0).get<Image>().enabled()) {
      drawn_ = place + Vec2{0, kSettleHeight};
      dealt_ = true;
      return;
    }
    // From the first lift on, the ring takes the path over the pegs, until it is next hidden for a
    // deal.
    if (ring._remove) dealt_ = false;
    if (dealt_) {
      // The share is capped at 1, so a long frame does not overshoot: 0.1 seconds would give 22 *
      // 0.1 = 2.2.
      drawn_ = {place.x, std::lerp(drawn_.y, place.y, std::min(1.0f, kSpeed * deltaTime()))};
    } else {
      drawn_ = moveTowards(drawn_, nextCorner(ring), kSpeed * deltaTime());
    }
    node().drawOffset = drawn_ - place;
    // The exchange stores the new state and returns the old one, so a sound plays once per change:
    // "pop" for a lift, "tap" for a drop.
    if (std::exchange(lifted_, ring._remove) != ring._remove) node().get<AudioSource>().play(lifted_ ? "pop" : "tap");
  }

  // Finds the next point to head for: up to hover height, then across, then down. In line with the
  // goal it goes straight there. removePos has been set by then, because dealt_ is cleared by a
  // lift.
  Vec2 nextCorner(const RingController& ring) const {
    const Vec2 hover = ring.removePos->position();
    // A lifted ring has been detached from its tower, so the parent is asked for its position only
    // after a drop.
    const Vec2 goal = ring._remove ? hover : Vec2{node().parent()->position().x, node().position().y};
    if (std::abs(drawn_.x - goal.x) < kInLine) return goal;
    return {drawn_.y < hover.y - kInLine ? drawn_.x : goal.x, hover.y};
  }

  Vec2 drawn_{0, 0};
  bool dealt_ = true;  ///< It has not been lifted since the deal.
  bool lifted_ = false;
};

/// Points at a play tower while a ring that came from another one waits to be dropped.
class DropHint : public Component {
  // The held ring keeps the hover point of the tower it left, so comparing it with this tower's
  // own leaves the mark off there. The hint has to be a direct child of the tower.
  void onLateFrame() override {
    const Ref<Node> held = GameManager_TwistHoles::Instance->CurrentRing;
    const Ref<Node> hover = node().parent()->get<RingHolder>().RemovePos;
    node().get<Image>().setEnabled(held && held->get<RingController>().removePos != hover);
  }
};

class TrialCaption : public Component {
  void onLateFrame() override {
    node().get<Text>().text = joinLine({texts().TRIAL, " ", std::to_string(GameManager_TwistHoles::Instance->trailID)});
  }
};

/// The tower without its mark.
Node& tower(Node& canvas, const Side& side, int index) {
  // Index 1 stands in the middle: the play towers are at x = -336, 0 and 336, and are named
  // Holder1 to Holder3.
  Node& node =
      group(canvas, side.name + std::to_string(index + 1), {side.pitch * static_cast<float>(index - 1), side.y});
  // Undoes the division by kTowerUnit in the sizes above: a target tower's picture becomes 320 *
  // 0.92 = 294.4 wide.
  node.scale = Vec2(kTowerUnit * side.scale);
  node.setsResolution = true;
  // The stand must be the first child. The caller adds the mark as the second, and the rings come
  // after both.
  Node& stand = group(node, "Stand");
  picture(stand, "Base", art(std::string(side.art) + "base"), kTowerOffset, kTowerSize);
  // The peg gets an order between the rings' backs and fronts, so that it seems to pass through
  // them.
  picture(stand, "Peg", art(std::string(side.art) + "peg"), kTowerOffset, kTowerSize).node().sortingOrder =
      RingController::kPegOrder;
  node.add<RingHolder>().RemovePos = group(stand, "RemovePos", kHover);
  return node;
}

Node& targetTower(Node& canvas, int index) {
  Node& node = tower(canvas, kTarget, index);
  // Takes the mark's place among the children. showDeal() turns it on when the tower gets no
  // rings.
  picture(node, "Empty", art("target_empty"), kTowerOffset, kTowerSize).setEnabled(false);
  return node;
}

Node& playTower(Node& canvas, int index) {
  Node& node = tower(canvas, kPlay, index);
  Node& hint = icon(node, "down", kHover, 1, kAccent).node();
  hint.add<DropHint>();
  hint.add<Animator>(Clip().y({{0, kHover.y}, {0.4f, kHover.y - 0.2f}, {0.8f, kHover.y}}).looping());

  // The whole column takes the tap, from the table up to a hovering ring.
  Collider& collider = tapCollider(node);
  // The width equals the pitch, so neighbouring columns meet without overlapping. In picture units
  // the height runs from -300 to 380, well past the hover point at 250.
  collider.size = Vec2{kPlay.pitch, 680} / kTowerUnit;
  collider.offset = Vec2{0, 40} / kTowerUnit;
  return node;
}

/// Hidden until the first deal.
Node& ring(Node& firstTower, int index) {
  const std::string number = std::to_string(index + 1);
  Node& node = group(firstTower, "Ring" + number);
  node.setsResolution = true;
  // Back before front: the controller gives them their drawing orders by child index.
  picture(node, "Back", art("ring_" + number + "_back"), {0, 0}, kRingSize);
  picture(node, "Front", art("ring_" + number + "_front"), {0, 0}, kRingSize);
  // show() goes through the children, so both pictures have to be there already.
  node.add<RingController>().show(false);
  node.add<GoesOverPegs>();
  node.add<AudioSource>();
  return node;
}

void addBanner(Node& canvas, GameManager_TwistHoles& game) {
  constexpr Vec2 kSize{520, 124};
  // With its centre here, the banner is just wholly beside the stage.
  constexpr float kOutside = (kStageWidth + kSize.x) / 2;
  Node& banner = box(canvas, "TrailInfoObj", {-kOutside, kBannerY}, kSize, kAccent, kSize.y / 2).node();
  label(banner, "Label", "", {0, 0}, kSize - Vec2{60, 16}, theme::kHeadingSize, theme::kWhite)
      .node()
      .add<TrialCaption>();
  banner.add<Animator>();
  game.TrailInfoObj = banner;
  // Comes in from the left, rests in the middle and leaves on the right. The manager sets this
  // clip on the animator at each deal.
  game.TrailInfoAnim = Clip().x({{0.05f, -kOutside}, {0.2f, 0, Ease::Out}, {0.65f, 0}, {0.8f, kOutside, Ease::In}});
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_TwistHoles>();
  RoundScene scene = buildRound(
      root, game,
      {.backdrop = backdropOf("TwistHoles"), .markOffset = {0, kBannerY / 2}, .markSize = 90, .scoreCaption = ""});
  game.TrailText = scene.pill("TrailText", &Texts::TRIAL, "1");
  pulseOnChange(game.TrailText->node());
  game.loadingScreen = loadingPanel(scene.panels);

  Node& panel = card(scene.canvas, "TargetPanel", {0, 420}, {theme::kContentWidth, 620}, kTargetPanel).node();
  label(panel, "Heading", Caption::step(&Texts::Watch_the_order_required), {0, 215}, {880, 130}, theme::kBodySize,
        theme::kWhite);
  // The table's upper edge is at -730 + 460 / 2 = -500, where the darker strip is centred.
  box(scene.canvas, "Table", {0, -730}, {kStageWidth, 460}, kTable).bottomColor = kTable.darker(0.12f);
  box(scene.canvas, "TableEdge", {0, -500}, {kStageWidth, 10}, kTable.darker(0.1f));
  prompt(scene.canvas, Caption::step(&Texts::Select_a_disk_and_click_on_the_tower_to_move_it_there), -820);

  // The towers are finished before any ring is added, or the marks would lose their fixed child
  // index.
  for (int index = 0; index < kTowers; ++index) {
    game.CheckerHolder[index] = targetTower(scene.canvas, index);
    game.Holder[index] = playTower(scene.canvas, index);
  }
  for (int index = 0; index < kRings; ++index) {
    // Both sides' rings start on their first tower; the first deal spreads them. Equal indices
    // give equal names, by which the sides are compared.
    game._staticRings[index] = ring(*game.CheckerHolder[0], index);
    game._playRings[index] = ring(*game.Holder[0], index);
  }
  addBanner(scene.canvas, game);
}

}  // namespace twist_holes
