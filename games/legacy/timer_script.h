#pragma once

#include "engine/engine.h"

/// Counts a level's seconds down and then shows the game-over panel. The scene's name says how many there are.
class TimerScript : public Component {
 public:
  Ref<Text> timerText;
  Ref<Node> Gameoverpanel;
  float startTime = 40;  ///< Seconds left.

  void onStart() override;
  void onFrame() override;
};
