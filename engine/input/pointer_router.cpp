/*
 * Finds the topmost tap target under the pointer and turns the pointer's state into handler calls.
 * press remembers the button, collider and drag area it landed on, hold feeds them while the
 * pointer is down, and release finishes and forgets them. A gesture thus belongs to where it
 * began, and the present target only decides whether it still counts.
 */
#include "engine/input/pointer_router.h"

#include "engine/app.h"
#include "engine/scene/camera.h"
#include "engine/scene/guard.h"
#include "engine/ui/stage.h"

namespace {

/// Stage units that a finger may wander before a press becomes a drag.
constexpr float kDragThreshold = 24;
constexpr double kLongPressSeconds = 0.55;

// Takes the nearest running area among the node and its ancestors, so a press on a button can drag
// the list around it. An area that is not running is passed over for one further out.
DragArea* dragAreaAround(const Node* node) {
  for (; node; node = node->parent()) {
    if (auto* area = node->tryGet<DragArea>(); area && area->running()) return area;
  }
  return nullptr;
}

void send(const Ref<Collider>& collider, void (Component::*handler)()) {
  if (collider && collider->running()) collider->node().deliver(handler);
}

}  // namespace

void PointerRouter::route(Input& input) {
  const bool touching = input.pointerHeld() || input.pointerWentUp();
  const bool hovering = !input.pointerIsTouch() && app().physics.anyTakesTaps();
  if (!touching && !hovering) return;

  const Vec2 point = input.pointerOnStage();
  StageComponent* target = tapTargetAt(placeOnStage(), point);
  // Kept as a Ref because press and hold run handlers before it is used.
  const Ref<Collider> under = dynamic_cast<Collider*>(target);
  if (input.pointerWentDown()) {
    input.pressWasOnUi_ = target && !under;
    press(target, point);
  }
  if (touching) hold(target, point);
  send(under, &Component::onPointerOver);
  if (input.pointerWentUp()) release(target, point);
}

void PointerRouter::press(StageComponent* target, Vec2 point) {
  letGoOfButton();
  // A new press can arrive without a release; the old drag must end before dragArea_ is
  // overwritten.
  if (dragging_) sendDrag(&Component::onEndDrag, lastPoint_);
  dragging_ = false;
  lastPoint_ = point;
  pressTime_ = gameClock().unscaledTime;
  collider_ = dynamic_cast<Collider*>(target);
  dragArea_ = target ? dragAreaAround(&target->node()) : nullptr;
  // A button that is not interactable still takes the press from what lies under it, but is not
  // remembered and leaves the selection alone.
  if (auto* button = dynamic_cast<Button*>(target); button && button->interactable) {
    button_ = button;
    selection = button->node();
  }
  send(collider_, &Component::onPointerDown);
}

void PointerRouter::hold(const StageComponent* target, Vec2 point) {
  send(collider_, &Component::onPointerDrag);
  // Until a drag starts, lastPoint_ is still where the press landed, so slow movement adds up: 20
  // units away is a press, 30 a drag.
  if (dragArea_ && !dragging_ && distance(point, lastPoint_) > kDragThreshold) {
    dragging_ = true;
    // Keeps the drag from ending in a click on the button it began on.
    letGoOfButton();
    sendDrag(&Component::onBeginDrag, lastPoint_);
    // Without a step, so that listeners see where the content stood before the drag moved it.
    sendDrag(&Component::onDrag, lastPoint_);
  }
  if (dragging_ && point != lastPoint_) sendDrag(&Component::onDrag, point);

  if (!button_) return;
  // Sliding off releases the button and sliding back presses it again. hold also runs in the frame
  // of the release, so release sees the up-to-date state.
  button_->pressed_ = button_.get() == target;
  if (button_->pressed() && button_->onLongPress && gameClock().unscaledTime - pressTime_ >= kLongPressSeconds) {
    Button& button = *button_;
    // Let go before the handler runs, so that it fires once and lifting the finger does not click
    // as well. The reference above is needed because this clears button_.
    letGoOfButton();
    guarded(button.node(), button.onLongPress);
  }
}

void PointerRouter::release(const StageComponent* target, Vec2 point) {
  // Both may be null when the press hit no collider; send then does nothing.
  if (collider_.get() == target) send(collider_, &Component::onPointerClick);
  if (dragging_) sendDrag(&Component::onEndDrag, point);
  if (Button* button = button_.get(); button && button->pressed()) guarded(button->node(), [&] { button->click(); });
  letGoOfButton();
  collider_ = nullptr;
  dragArea_ = nullptr;
  dragging_ = false;
}

void PointerRouter::letGoOfButton() {
  if (button_) button_->pressed_ = false;
  button_ = nullptr;
}

void PointerRouter::sendDrag(void (Component::*handler)(const Drag&), Vec2 point) {
  const Vec2 position = Camera::stageToWorld(point);
  // The step must be worked out before lastPoint_ moves on. Passing lastPoint_ itself, as at the
  // start of a drag, gives a step of zero.
  const Drag drag{position, position - Camera::stageToWorld(lastPoint_)};
  lastPoint_ = point;
  if (dragArea_) dragArea_->node().deliver([&](Component& component) { (component.*handler)(drag); });
}
