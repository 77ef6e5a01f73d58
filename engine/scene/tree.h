#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

/// Owns every node: first those that survive scene loads, then the present scene.
class Tree {
 public:
  Tree();

  Node& root() { return root_; }
  Node& survivors() { return root_.child(0); }
  Node& scene() { return root_.child(1); }

  /// Ends the present scene and builds the next. Nothing in it is created before all of it stands.
  void replaceScene(const std::function<void(Node&)>& build);
  /// Ends every node.
  void clear();

  /// Runs `onStart` wherever it is still owed.
  void startNewcomers();
  /// Runs one step of every started, running component.
  void run(void (Component::*step)());

  void doom(Node& node) { doomed_.emplace_back(node); }
  void destroyDoomed();

  /// The set or the order of the running components is no longer what it was.
  void changed() { listed_ = false; }

 private:
  const std::vector<Component*>& running();
  static void finish(Node& node);
  static void notifyDestroyed(Node& node);

  Node root_{""};
  std::vector<Component*> running_;
  bool listed_ = false;
  bool allStarted_ = false;
  std::vector<Ref<Node>> doomed_;
};
