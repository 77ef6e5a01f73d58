#pragma once

#include <vector>

#include "engine/engine.h"

/// Turns the pole to point at the finger that drags it.
class SeparatorController : public Component {
 public:
  float offset = 0;  ///< Degrees added to the pointer's angle.

  void onPointerDrag() override;
};

/// The pole's middle: a tap on it has the split checked.
class btnCheckResult : public Component {
 public:
  void onPointerClick() override;
};

/// The trigger area on one side of the pole.
class ResultChecker_FishDivide : public Component {
 public:
  static constexpr const char* kFishTag = "Fish";

  std::vector<Ref<Node>> Fishs;  ///< Those that have entered, each once.

  void onTriggerEnter(Collider& other) override;
};
