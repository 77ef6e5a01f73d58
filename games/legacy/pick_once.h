#pragma once

#include <span>

#include "engine/engine.h"

// What the games share in which each thing may be picked only once.
namespace legacy {

/// A press began in this frame on the scene itself, not on a button or a panel over it.
bool pressedOnScene();

/// The tag of the collider under a press that began in this frame. Empty when there is none, or a panel covers it.
std::string pressedTag();

/// Lowers the first raised flag and returns its place.
std::optional<int> takeFirstRaised(std::span<bool> flags);

/// Answers picks with two marks that follow the pointer.
class PickJudge : public Component {
 public:
  float moveSpeed = 100;  ///< The share of the way from here to the pointer; from 1 on, the marks sit on it.
  Ref<Text> correctanswertxt;
  Ref<Node> Tick;
  Ref<Node> Wrong;
  Ref<Node> GameOverPanel;

  void OnTick() { Tick->setActive(false); }
  void OnWrong() { Wrong->setActive(false); }

 protected:
  static constexpr float kMarkSeconds = 0.5f;

  void moveMarks();
  /// Shows the tick afresh, even if the last one has not gone yet.
  void showTick();
  void showWrong();
};

}  // namespace legacy
