/*
 * Grows a path under a dragged handle. Every cell the pointer passes over calls ClickMe, which
 * accepts the starter first and after that only a free neighbour of the head, then redraws the old
 * head and the new one. Letting go returns the handle and frees all cells.
 */
#include "games/legacy/path_drawing/path_drawing.h"

#include "engine/ui/scroll_view.h"

namespace {

/// The empty name hides them all.
void showOnlyPiece(const Node& cell, const std::string& name) {
  for (Node* piece : cell.children()) piece->setActive(piece->name == name);
}

}  // namespace

void TestRace_GameManager::ClickMe(Node& cell) {
  if (Paths.empty()) {
    if (cell.name == kStarter) makeHead(cell);
    return;
  }
  if (!cell.get<Image>().enabled()) return;
  const std::string direction = cell.get<TestRaceScript>().stepFrom(Paths.back());
  if (direction.empty()) return;

  // If the head was entered by "Up" and the path now goes "Right", the old head shows "UpRight"
  // and the new one "Right". On the starter the first part is empty, which leaves just the way
  // out.
  PreviousPos = std::exchange(CurrentPosition, direction);
  showOnlyPiece(*Paths.back(), PreviousPos + direction);
  makeHead(cell);
}

void TestRace_GameManager::makeHead(Node& cell) {
  Paths.emplace_back(cell);
  showOnlyPiece(cell, CurrentPosition);
  cell.get<Image>().setEnabled(false);
}

void TestRace_GameManager::clearPath() {
  for (const Ref<Node>& cell : Cells) {
    cell->get<Image>().setEnabled(true);
    showOnlyPiece(*cell, "");
  }
  PreviousPos.clear();
  CurrentPosition.clear();
  Paths.clear();
}

std::string TestRaceScript::stepFrom(const Ref<Node>& from) const {
  if (OptionTop == from) return "Down";
  if (OptionBottom == from) return "Up";
  if (OptionLeft == from) return "Right";
  if (OptionRight == from) return "Left";
  return "";
}

// The handle would hide from the pointer the cell on which it rests, and every cell that it is carried over.
void Selector::onBeginDrag(const Drag& /*drag*/) {
  node().get<DragArea>().setEnabled(false);
  if (const Ref<Collider> cell = colliderAt(node().position())) cell->node().deliver(&Component::onPointerOver);
}

void Selector::onEndDrag(const Drag& /*drag*/) {
  node().anchoredPosition = StartPos;
  node().get<DragArea>().setEnabled(true);
  TestRace_GameManager::instance->clearPath();
}
