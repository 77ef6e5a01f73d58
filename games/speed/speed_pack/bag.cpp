/*
 * Fills, shuts and reopens the suitcases. unpackAndOpen() must come before fill(), which takes
 * nothing out; holdsItemAt() then tells whether a spot is taken on some side. Cells are matched by
 * name, so each side needs the same cell names.
 */
#include "games/speed/speed_pack/bag.h"

#include <algorithm>

#include "games/speed/speed_pack/speed_pack.h"

namespace speed_pack {

BagKind kindOf(std::string_view bagName) {
  if (bagName == "Bag1" || bagName == "Bag2") return {.fillPasses = 3};
  if (bagName == "Bag3" || bagName == "Bag4") return {.fillPasses = 5};
  if (bagName == "Bag5") return {.fillPasses = 1, .foldWait = 0.8f, .popupWait = 0.3f, .resetsPlaces = true};
  return {};
}

void showItem(Node& cell, Sprite item) {
  auto& image = cell.get<Image>();
  image.sprite = item;
  image.color = item ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
}

}  // namespace speed_pack

namespace {

void setFilled(Node& child, bool filled) {
  auto* cell = child.tryGet<LuggageChecker>();
  // The first child of a side is its frame, which has no checker and is left alone.
  if (!cell) return;
  cell->_isFilled = filled;
  cell->FillItem();
}

}  // namespace

void LuggageChecker::FillItem() {
  speed_pack::showItem(node(), _isFilled ? rng().pick(GameManager_SpeedPack::instance->Items) : Sprite());
}

void BagManager::onStart() {
  for (const Ref<Node>& side : _bagStaticSides) OrgPos.push_back(side->anchoredPosition);
  OrgPosMain = node().child(kSelective).anchoredPosition;
}

// A side's turn about its hinge is, seen from above, a scale from 1 to -1.
void BagManager::unpackAndOpen() {
  // The closing clip comes off first, so that it cannot write its -1 over the scales set below.
  BagAnimObject->get<Animator>().setController({});
  for (const Ref<Node>& side : _bagStaticSides) {
    for (Node* child : side->children()) setFilled(*child, false);
    side->scale = {1, 1};
  }
  for (const Ref<Node>& button : _bagSelectiveSideButtons) speed_pack::showItem(*button, {});
  node().child(kSelective).scale = {1, 1};
}

void BagManager::fill(int passes, Random& random) {
  for (int pass = 0; pass < passes; ++pass) {
    // A draw can hit the frame or a filled cell, so a pass adds at most one item per side. Bag4
    // has two packed sides: five passes take at most 10 of its 12 spots, and a free one remains.
    for (const Ref<Node>& side : _bagStaticSides) setFilled(side->child(random.whole(0, side->childCount() - 1)), true);
  }
}

bool BagManager::holdsItemAt(const std::string& cellName) const {
  return std::ranges::any_of(
      _bagStaticSides, [&](const Ref<Node>& side) { return side->child(cellName).get<LuggageChecker>()._isFilled; });
}

void BagManager::showOnEverySide(const std::string& cellName, Sprite item) {
  for (const Ref<Node>& side : _bagStaticSides) speed_pack::showItem(side->child(cellName), item);
}

Routine BagManager::_resetPos() {
  co_await nextFrame();
  // OrgPos is filled in onStart(), which must have run by now: if it were empty, no side would
  // move and Selective would go to 0, 0.
  for (std::size_t side = 1; side < OrgPos.size(); ++side) _bagStaticSides[side]->anchoredPosition = OrgPos[side];
  node().child(kSelective).anchoredPosition = OrgPosMain;
}
