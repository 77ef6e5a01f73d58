/*
 * Turns changes in the state of a component or its node into guarded calls: onCreate once,
 * onEnable and onDisable by turns, and onStart when first needed.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/app.h"
#include "engine/scene/guard.h"

namespace {

Routine callAfter(std::function<void()> call, float seconds) {
  co_await delay(seconds);
  call();
}

}  // namespace

void throwAbsentReference() { throw std::runtime_error("followed a reference to something that is absent"); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  catchUp();
}

void Component::start(Routine routine) { app().scheduler.start(node(), std::move(routine)); }

void Component::callLater(std::function<void()> call, float seconds) { start(callAfter(std::move(call), seconds)); }

void Component::catchUp() {
  if (node_->activeInTree() && !created_) {
    created_ = true;
    guarded(*node_, [this] { onCreate(); });
  }
  // Worked out after onCreate, which may have disabled the component.
  const bool shouldRun = enabled_ && node_->activeInTree();
  if (shouldRun == running_) return;
  // Set before the call, because a handler that changes its own state comes back into catchUp and
  // must not be called twice.
  running_ = shouldRun;
  app().tree.changed();
  guarded(*node_, [this] { running_ ? onEnable() : onDisable(); });
}

void Component::ensureStarted() {
  if (started_ || !running_) return;
  started_ = true;
  guarded(*node_, [this] { onStart(); });
}
