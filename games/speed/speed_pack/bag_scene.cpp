#include <glm/common.hpp>

#include "games/speed/speed_pack/bag.h"
#include "games/speed/speed_pack/speed_pack.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace speed_pack {
namespace {

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kAbove{0, 1};
constexpr Vec2 kBelow{0, -1};

constexpr float kBorder = 18;
constexpr float kHingeGap = 16;
constexpr float kShellRadius = 38;
constexpr float kCellGap = 12;
constexpr float kItemShare = 0.89f;
constexpr Vec2 kHandleSize{176, 64};

constexpr Color kShell = Color::hex(0xA8552E);
constexpr Color kHinge = Color::hex(0x5A3420);

struct Lining {
  Color cloth;
  Color cells;
  Color rim;
};
constexpr Lining kPlain{Color::hex(0x323F78), Color::hex(0x5C6EB2), kShell};
constexpr Lining kHighlighted{Color::hex(0xFFD877), theme::kWhite, Color::hex(0x22D3DC)};

/// Directions are seen from side 0, onto which all others fold.
struct Layout {
  const char* name;
  int columns;
  int rows;
  float pitch;
  std::vector<Vec2> flaps;  ///< The further packed sides, in the order in which they fold.
  Vec2 selective;           ///< It folds last.
  Vec2 handle;              ///< The edge of the selective side that carries it.

  Vec2 sideSize() const { return Vec2{columns, rows} * pitch + 2 * kBorder; }
  /// From the centre of side 0 to the hinge in that direction.
  Vec2 toHinge(Vec2 direction) const { return direction * (sideSize() + kHingeGap) / 2.0f; }
};

/// Each has more cells to a side than the fill passes of its kind can fill on all its sides together.
const std::vector<Layout>& layouts() {
  static const std::vector<Layout> kLayouts{
      {"Bag1", 2, 3, 200, {}, kRight, kRight},
      {"Bag2", 3, 2, 220, {}, kBelow, kBelow},
      {"Bag3", 3, 3, 136, {}, kLeft, kLeft},
      {"Bag4", 4, 3, 124, {kAbove}, kBelow, kRight},
      {"Bag5", 2, 3, 124, {kLeft, kAbove, kBelow}, kRight, kRight},
  };
  return kLayouts;
}

/// Once a side has turned over, it is seen through, with its items upright: the shut bag shows what meets what.
class SeeThrough : public Component {
  void onLateFrame() override {
    const Vec2 facing{node().scale.x < 0 ? -1 : 1, node().scale.y < 0 ? -1 : 1};
    node().child("Frame/Inside").setActive(facing == Vec2(1));
    for (int cell = 1; cell < node().childCount(); ++cell) node().child(cell).scale = facing;
  }
};

/// Where a cell of side 0 has its counterpart on the side in that direction: mirrored in their hinge.
Vec2 cellPlace(const Layout& layout, int cell, Vec2 direction) {
  return gridCell(cell, layout.columns, layout.rows, Vec2(layout.pitch)) * (1.0f - 2.0f * glm::abs(direction));
}

/// A node at `at` whose y axis points in `direction`.
Node& pointing(Node& parent, std::string name, Vec2 at, Vec2 direction) {
  Node& node = group(parent, std::move(name), at);
  node.angle = angleOf(direction) - 90;
  return node;
}

void addHinge(Node& bag, const Layout& layout, Vec2 direction) {
  const Vec2 along = 1.0f - glm::abs(direction);
  const Vec2 size = along * 90.0f + glm::abs(direction) * (kHingeGap + 8);
  for (const float end : {-0.3f, 0.3f}) {
    box(bag, "Hinge", layout.toHinge(direction) + along * layout.sideSize() * end, size, kHinge, 8);
  }
}

void addFoldArrow(Node& inside, const Layout& layout, Vec2 direction) {
  Node& arrow = pointing(inside, "FoldArrow", -layout.toHinge(direction), -direction);
  disc(arrow, "Disc", {0, 0}, 60, theme::kInk);
  icon(arrow, "up", {0, 0}, 42, theme::kWhite);
}

void addHandle(Node& frame, const Layout& layout) {
  Node& edge = pointing(frame, "Edge", layout.handle * layout.sideSize() / 2.0f, layout.handle);
  picture(edge, "Handle", "games/speed_pack/suitcase_handle", {0, kHandleSize.y / 2 - 4}, kHandleSize);
  for (const float x : {-140.0f, 140.0f}) picture(edge, "Latch", "games/speed_pack/suitcase_latch", {x, 6}, {48, 36});
}

/// Its pivot is its hinge. Its first child is "Frame"; the others are the cells, empty.
Node& side(Node& bag, std::string name, const Layout& layout, Vec2 direction, const Lining& lining) {
  const Vec2 size = layout.sideSize();
  Node& node = group(bag, std::move(name), layout.toHinge(direction), size);
  node.pivot -= layout.toHinge(direction) / size;
  node.add<SeeThrough>();

  Node& frame = group(node, "Frame");
  Image& shell = box(frame, "Shell", {0, 0}, size, theme::kWhite.withAlpha(0.05f), kShellRadius);
  shell.outline = kBorder - 6;
  shell.outlineColor = kShell;
  Node& inside = group(frame, "Inside");
  Image& cloth = box(inside, "Lining", {0, 0}, size - kBorder, lining.cloth, kShellRadius - kBorder / 2);
  cloth.outline = kBorder / 2;
  cloth.outlineColor = lining.rim;
  for (int cell = 0; cell < layout.columns * layout.rows; ++cell) {
    const Vec2 at = cellPlace(layout, cell, direction);
    box(inside, "Pocket", at, Vec2(layout.pitch - kCellGap), lining.cells, 18);
    box(node, "Cell" + std::to_string(cell), at, Vec2(layout.pitch * kItemShare), theme::kClear);
  }
  if (direction != Vec2(0)) addFoldArrow(inside, layout, direction);
  return node;
}

std::vector<Node*> cellsOf(const Node& side) {
  std::vector<Node*> cells = side.children();
  cells.erase(cells.begin());
  return cells;
}

/// One side after the other, all within the wait of the bag's kind.
Clip folding(const Layout& layout) {
  const float each = (kindOf(layout.name).foldWait - 0.02f) / static_cast<float>(layout.flaps.size() + 1);
  Clip clip("close");
  const auto fold = [&](const std::string& sideName, Vec2 direction) {
    const Keys<float> turn{{clip.length(), 1}, {clip.length() + each, -1}};
    direction.x != 0 ? clip.on(sideName).scaleX(turn) : clip.on(sideName).scaleY(turn);
  };
  for (std::size_t i = 0; i < layout.flaps.size(); ++i) fold("Side" + std::to_string(i + 1), layout.flaps[i]);
  fold(BagManager::kSelective, layout.selective);
  return clip;
}

/// The place for side 0 that centres the open bag.
Vec2 baseOf(const Layout& layout) {
  Vec2 reach = layout.toHinge(layout.selective);
  for (const Vec2& direction : layout.flaps) reach += layout.toHinge(direction);
  return layout.flaps.empty() ? -reach - layout.handle * kHandleSize.y / 2.0f : -reach;
}

Node& buildBag(Node& parent, const Layout& layout, const Button::Action& place) {
  Node& bag = group(parent, layout.name, baseOf(layout));
  bag.setActive(false);
  auto& manager = bag.add<BagManager>();
  manager.BagAnimObject = bag;
  manager.BagAnimController = folding(layout);
  bag.add<Animator>();
  // A second animator slides the bag in whenever it is shown; the first is the one that closes it.
  const float x = bag.anchoredPosition.x;
  bag.add<Animator>(Clip().x({{0, x + kStageWidth}, {0.2f, x, Ease::Out}}));

  for (const Vec2& direction : layout.flaps) addHinge(bag, layout, direction);
  addHinge(bag, layout, layout.selective);
  const auto addPackedSide = [&](Vec2 direction) {
    Node& node = side(bag, "Side" + std::to_string(manager._bagStaticSides.size()), layout, direction, kPlain);
    for (Node* cell : cellsOf(node)) cell->add<LuggageChecker>();
    manager._bagStaticSides.emplace_back(node);
  };
  addPackedSide({0, 0});
  for (const Vec2& direction : layout.flaps) addPackedSide(direction);

  Node& selective = side(bag, BagManager::kSelective, layout, layout.selective, kHighlighted);
  addHandle(selective.child("Frame"), layout);
  for (Node* cell : cellsOf(selective)) {
    tappable(*cell).onClick(place);
    manager._bagSelectiveSideButtons.emplace_back(cell);
  }
  return bag;
}

}  // namespace

std::vector<Ref<Node>> buildBags(Node& parent, const Button::Action& place) {
  std::vector<Ref<Node>> bags;
  for (const Layout& layout : layouts()) bags.emplace_back(buildBag(parent, layout, place));
  return bags;
}

}  // namespace speed_pack
