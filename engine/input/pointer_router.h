#pragma once

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

/// Gives the pointer to the topmost thing that takes taps, and turns it into clicks, long presses and drags.
class PointerRouter {
 public:
  Ref<Node> selection;

  void route(Input& input);

 private:
  void press(StageComponent* target, Vec2 point);
  void hold(const StageComponent* target, Vec2 point);
  void release(const StageComponent* target, Vec2 point);
  void letGoOfButton();
  void sendDrag(void (Component::*handler)(const Drag&), Vec2 point);

  Ref<Button> button_;
  Ref<Collider> collider_;
  Ref<DragArea> dragArea_;
  bool dragging_ = false;
  Vec2 lastPoint_{0, 0};
  double pressTime_ = 0;
};
