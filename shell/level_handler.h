#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

/// The host of a category scene: switches on the one game whose number, from 1, the menu stored in "SubLevel".
class LevelHandler : public Component {
 public:
  std::vector<Ref<Node>> _sublevels;
  std::vector<Ref<Node>> _pinBallLevels;

  void EnablePinLevel(int pinLevel);

  void onStart() override;
};

/// One game of a category scene.
struct SubLevel {
  const char* name;
  std::function<void(Node& root)> build;
};

/// A category scene: the host, and each game under an inactive root of its name, in sub-level order.
void buildCategoryScene(Node& root, const std::vector<SubLevel>& games);
