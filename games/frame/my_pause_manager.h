#pragma once

#include <string>

#include "engine/scene/node.h"

/// Pauses a game by its time scale, on the pause button and on the back key. It knows nothing of the game.
class MyPauseManager : public Component {
 public:
  Ref<Node> PausePanel;

  void btnPauseShow();
  void btnRestart(const std::string& SceneName);
  /// Back to CupFiller's card; other games bind their own way back instead.
  void btnMainMenu();

  void onFrame() override;

 private:
  static Routine ShowAd();
};
