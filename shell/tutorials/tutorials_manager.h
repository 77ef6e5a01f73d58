#pragma once

#include <map>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// Shows how to play the game that "_LoadSceneName" names, and goes on to it or back to the menu.
class TutorialsManager : public Component {
 public:
  /// The pages, by the names that the catalog gives them.
  using Tutorails = std::map<std::string, Ref<Node>>;

  Ref<Image> BG;
  Tutorails _tutorials;
  Ref<Toggle> _toggleDontShow;
  Ref<Node> LoadingPanel;

  void btnGotoScene();
  void btnBack();
  void btnHideTut() { node().setActive(false); }

  void onStart() override;
  void onFrame() override;

 private:
  /// Keeps the player's wish not to see the page again. False when they are on their way out already.
  bool leave();
  Routine _gotoScene(std::string sceneName);

  std::string SceneName;
};
