/*
 * Builds, runs and ends the node tree. Steps go through a cached list of running components, which
 * `changed` marks as stale and `running` rebuilds on demand. Ending a node first deactivates it,
 * then notifies its components and those below it.
 */
#include "engine/scene/tree.h"

#include "engine/scene/guard.h"

Tree::Tree() {
  root_.activeInTree_ = true;
  root_.addChild("");
  root_.addChild("");
}

void Tree::replaceScene(const std::function<void(Node&)>& build) {
  Node& stage = scene();
  // Must precede the clearing, so that `onDestroy` still finds the old scene's nodes in place.
  finish(stage);
  stage.children_.clear();
  stage.components_.clear();
  changed();
  guarded(stage, [&] { build(stage); });
  // `finish` left the stage inactive, and it stays so until the build is over.
  stage.setActive(true);
}

void Tree::clear() {
  finish(scene());
  finish(survivors());
  for (Node* top : root_.children()) top->children_.clear();
  changed();
}

void Tree::finish(Node& node) {
  node.setActive(false);
  notifyDestroyed(node);
}

void Tree::notifyDestroyed(Node& node) {
  for (const auto& component : node.components_) {
    // A component that was never created gets no `onDestroy`.
    if (component->created_) guarded(node, [&] { component->onDestroy(); });
  }
  for (Node* child : node.children()) notifyDestroyed(*child);
}

void Tree::destroyDoomed() {
  while (!doomed_.empty()) {
    // The list is emptied first, so nodes doomed by an `onDestroy` gather for another round. A
    // node already gone reads as absent.
    for (const Ref<Node>& node : std::exchange(doomed_, {})) {
      if (!node) continue;
      finish(*node);
      node->leaveParent();
    }
  }
}

// Components are freed only between the passes over this list, so plain pointers are safe in it.
const std::vector<Component*>& Tree::running() {
  if (listed_) return running_;
  running_.clear();
  root_.forEachActive([this](Node& node) {
    for (const auto& component : node.components_) {
      if (component->running_) running_.push_back(component.get());
    }
  });
  listed_ = true;
  allStarted_ = false;
  return running_;
}

void Tree::startNewcomers() {
  while (!listed_ || !allStarted_) {
    const std::vector<Component*>& components = running();
    // Set before the starts: if one of them calls `changed`, the loop lists again and starts the
    // newcomers too.
    allStarted_ = true;
    for (Component* component : components) component->ensureStarted();
  }
}

void Tree::run(void (Component::*step)()) {
  startNewcomers();
  for (Component* component : running()) {
    // Tested again, because an earlier component's step may have stopped this one.
    if (component->running_) guarded(component->node(), [&] { (component->*step)(); });
  }
}
