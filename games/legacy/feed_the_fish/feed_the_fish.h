/*
 * Declares the feeding game's manager and the table that drives it. In each frame the manager
 * looks for the active scene in the table; when that row's goal is met, the row's member function
 * is scheduled, and it loads the following level.
 */
#pragma once

#include "games/legacy/feed_the_fish/feeding.h"
#include "games/legacy/slowed_level.h"

/// Look-alike fish swim about, and each must be fed exactly once.
class FeedFishGameManager : public legacy::SlowedLevel {
 public:
  Ref<Node> GameSound;
  Ref<Node> CompletePanel;
  Ref<Node> TipPanel;
  Ref<Node> controlfish;
  Ref<FishClickSave> feeds;
  int count = 0;  ///< Feeds on this level.

  void Pause() override;
  void ResumeButton() override;
  void OnClose();
  void NextButton();
  void InsideGameRestart() { Restart(); }

  void OnComplete1() { complete("Level02"); }
  void OnComplete2() { complete("Level03"); }
  void OnComplete3() { complete("Level04"); }
  void OnComplete4() { complete("Level01"); }

  void onStart() override;
  void onFrame() override;

 private:
  void loadMenu() override;
  void complete(const char* nextScene);
  void allowTaps(bool allowed) { controlfish->get<TestTouchController>().setEnabled(allowed); }
  void resetCount();
};

namespace feed_the_fish {

struct Level {
  const char* scene;
  int goal;
  // If false, the panel first appears in `complete`, just before the next scene is loaded.
  bool showsPanel;
  void (FeedFishGameManager::*end)();
  float secondsToEnd;
};

inline constexpr std::array<Level, 4> kLevels{{{"Level01", 2, true, &FeedFishGameManager::OnComplete1, 0.8f},
                                               {"Level02", 3, false, &FeedFishGameManager::OnComplete2, 0.8f},
                                               {"Level03", 4, true, &FeedFishGameManager::OnComplete3, 8},
                                               {"Level04", 5, true, &FeedFishGameManager::OnComplete4, 0.8f}}};

/// The menu and the levels.
SceneList ownScenes();

}  // namespace feed_the_fish
