#pragma once

#include "engine/engine.h"

namespace legacy {

/// The manager of a level that shows the shared score, and whose pause only covers it: time runs on.
class ScoredLevel : public Component {
 public:
  int score = 0;
  Ref<Text> scoretxt;
  Ref<Node> PausePanel;

  virtual void Paused() { PausePanel->setActive(true); }
  void Resume() { PausePanel->setActive(false); }
  /// Back to the menu.
  virtual void Main1();
  void Restart() { scenes().reload(); }

 protected:
  void showScore();
  /// Adds the points if the flag is raised, and lowers it.
  void settle(bool& flag, int points);
};

}  // namespace legacy
