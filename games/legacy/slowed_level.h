#pragma once

#include "engine/engine.h"

namespace legacy {

/// The manager of a level whose pause slows time to a hundredth.
class SlowedLevel : public Component {
 public:
  Ref<Node> PausePanel;

  virtual void Pause();
  virtual void ResumeButton();
  /// Also lets the sound be heard again.
  void Restart();
  void MainMenuButon();

 private:
  virtual void loadMenu() = 0;
};

}  // namespace legacy
