#include "games/frame/scene.h"

#include "games/flex/brain_direction_flow/brain_direction_flow.h"
#include "games/frame/swipe.h"

using namespace widgets;

namespace brain_direction_flow {
namespace {

/// At ten units a second, a bottle takes five seconds across the stage and ten along it.
constexpr float kWorldHeight = 100;
constexpr Vec2 kBottleSize{144, 270};
constexpr float kColliderSize = 40;
constexpr Vec2 kLabelSize{396, 170};
constexpr float kLabelY = -810;
constexpr Color kUnlit{0, 0, 0};
/// Labels and hints lie above the bottles, which join the canvas later.
constexpr int kLabelOrder = 10;

/// A lit label is paper in a rim of its ground's colour, and shows its rule. An unlit one is a plain plate.
class Lamp : public Component {
 public:
  Lamp(Image& face, Text& caption, Node& rule) : face_(face), caption_(caption), rule_(rule) {}

 private:
  void onLateFrame() override {
    const Color ground = node().get<Image>().color;
    const bool lit = ground != kUnlit;
    face_->color = lit ? theme::kPaper : theme::kPlate;
    face_->outlineColor = lit ? ground : theme::kPlate;
    caption_->color = theme::textOn(face_->color);
    rule_->setActive(lit);
  }

  Ref<Image> face_;
  Ref<Text> caption_;
  Ref<Node> rule_;
};

/// The label on the left (-1) or the right (1).
Image& questionLabel(Node& parent, const char* name, TextKey caption, TextKey rule, Sprite bottle, float side) {
  const Vec2 at{side * (theme::kRightEdge - kLabelSize.x / 2), kLabelY};
  Image& ground = box(parent, name, at, kLabelSize, kUnlit, theme::kButtonRadius);
  Image& face = box(ground.node(), "Face", {0, 0}, kLabelSize, theme::kPlate, theme::kButtonRadius);
  face.outline = 12;
  picture(ground.node(), "Sample", bottle, {-134, 0}, {66, 122});
  Text& text = label(ground.node(), "Label", caption, {38, 0}, {276, 140}, 54, theme::kWhite);
  ground.node().add<Lamp>(face, text, prompt(parent, Caption::step(rule)));
  return ground;
}

Node& bottle(Node& parent) {
  Node& node = group(parent, "Bottle");
  node.tag = kBottleTag;
  picture(node, "Picture", {}, {0, 0}, kBottleSize).node().add<Animator>();
  auto& collider = node.add<Collider>();
  collider.size = Vec2(kColliderSize);
  collider.isTrigger = true;
  node.add<PlaneDirManager>();
  node.add<Animator>(animations::fadeIn(0.25f));
  return node;
}

/// Between the prompt and the labels, the whole stage wide.
Rect playArea() {
  constexpr float kGap = 24;
  constexpr float kTop = theme::kHudBottom - 90 - 64 - kGap;  // The prompt's lower edge.
  constexpr float kBottom = kLabelY + kLabelSize.y / 2 + kGap;
  return {{-kStageWidth / 2, kBottom}, {kStageWidth / 2, kTop}};
}

/// Far enough beyond an edge of the play area that a bottle there, turned any way, is wholly hidden.
constexpr float kOutside = kBottleSize.y / 2 + 20;

std::vector<Ref<Node>> entryPoints(Node& canvas, const char* name, Vec2 first, Vec2 last) {
  constexpr int kCount = 4;
  Node& row = group(canvas, name);
  std::vector<Ref<Node>> points(kCount);
  for (int i = 0; i < kCount; ++i) {
    points[i] = group(row, "Entry", first + (last - first) * (static_cast<float>(i) / (kCount - 1)));
  }
  return points;
}

/// Bottles slide in from just beyond each edge, at places where they come in whole.
void addEntryPoints(Node& canvas, GameManager_DirectionandFlow& game, const Rect& area) {
  const float across = area.max.x - kBottleSize.y / 2 - theme::kMargin;
  const float low = area.min.y + kBottleSize.y / 2;
  const float high = area.max.y - kBottleSize.y / 2;
  game.TopPos = entryPoints(canvas, "TopPos", {-across, area.max.y + kOutside}, {across, area.max.y + kOutside});
  game.Bottom = entryPoints(canvas, "Bottom", {-across, area.min.y - kOutside}, {across, area.min.y - kOutside});
  game.LeftPos = entryPoints(canvas, "LeftPos", {area.min.x - kOutside, low}, {area.min.x - kOutside, high});
  game.RightPos = entryPoints(canvas, "RightPos", {area.max.x + kOutside, low}, {area.max.x + kOutside, high});
}

/// Four areas around the play area, beyond the entry points, so that a bottle is out of sight when it gets there; a
/// bottle that a new question turns while it waits outside one edge meets those at the sides.
void addFinishAreas(Node& canvas, const Rect& area) {
  const float reach = kOutside + kColliderSize;
  const Vec2 size = area.size() + 2 * reach;
  const Vec2 sea = size + 2.0f * kStageSize;
  const Vec2 centre = area.centre();
  for (const Vec2& side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    const Vec2 extent = side.x != 0 ? Vec2{kStageSize.x, sea.y} : Vec2{sea.x, kStageSize.y};
    Node& finish = group(canvas, "Finish", centre + side * (size + extent) / 2.0f, extent);
    finish.tag = kFinishTag;
    finish.add<Collider>().isTrigger = true;
  }
}

}  // namespace

void build(Node& root) {
  auto& game = root.addChild("Manager").add<GameManager_DirectionandFlow>();
  const RoundScene scene = buildRound(
      root, game,
      {.backdrop = settingOf("BrainDirectionFlow"), .worldHeight = kWorldHeight, .markOffset = {0, kLabelY / 2}});
  root.addChild("SwipeManager").add<SwipeManager>().directionFlow = {
      game, [&game](const std::string& direction) { game.judgeSwipe(direction); }};

  game.PlanePrefab = bottle;
  game.GreenBottle = "games/brain_direction_flow/green_bottle";
  game.BlueBottle = "games/brain_direction_flow/blue_bottle";
  game.StartAnim = Clip("turn").scale({{0, 0.6f}, {0.18f, 1, Ease::Out}});
  const Rect area = playArea();
  game.PlayArea = group(scene.canvas, "PlayArea", area.centre(), area.size());
  game.PlayArea->clipsChildren = true;
  addEntryPoints(scene.canvas, game, area);
  addFinishAreas(scene.canvas, area);

  Node& labels = group(scene.canvas, "Labels");
  labels.sortingOrder = kLabelOrder;
  game.txtMoving = questionLabel(labels, "txtMoving", &Texts::Moving, &Texts::If_the_bottle_is_green_swipe_in_the,
                                 game.GreenBottle, -1);
  game.txtPointing =
      questionLabel(labels, "txtPointing", &Texts::Pointing, &Texts::If_the_bottle_is_blue_swipe, game.BlueBottle, 1);
  game.movingLit = {0, 1, 0};
  game.pointingLit = {0, 1, 1};
  game.unlit = kUnlit;
}

}  // namespace brain_direction_flow
