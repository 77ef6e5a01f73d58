/*
 * Runs the actions of buttons and toggles, and keeps the selection in the app's pointer router.
 */
#include "engine/ui/button.h"

#include "engine/app.h"

Button& Button::onClick(Action action) {
  actions_.push_back(std::move(action));
  return *this;
}

void Button::click() {
  // Iterates over a copy, so an action may add another to this button.
  for (const Action& action : std::vector(actions_)) action();
}

void Toggle::setOn(bool on) {
  on_ = on;
  if (checkMark) checkMark->setActive(on);
}

void Toggle::click() {
  // Flipped first, so the actions read the new state.
  setOn(!on_);
  Button::click();
}

Ref<Node> currentSelection() { return app().pointerRouter.selection; }

void select(Node& node) { app().pointerRouter.selection = node; }
