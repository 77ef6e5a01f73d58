#pragma once

#include "games/legacy/scored_level.h"

// Some tiles light up for a second; the player taps them from memory. The project exists twice.

/// A right tile raises the flag, and the level's manager scores it.
template <class Name>
class RemindMatrixScoringFlag : public Component {
 public:
  static inline ClassWide<bool> getscore{false};

  void Enable() { getscore = true; }
};

class RemindMatrixScoreManager : public RemindMatrixScoringFlag<RemindMatrixScoreManager> {};
class ScoreManager : public RemindMatrixScoringFlag<ScoreManager> {};

class RemindMatrixClickManager : public legacy::ScoredLevel {
 public:
  static constexpr const char* kLevelStem = "Level";
  static constexpr const char* kMenuScene = "Main";

  Ref<AudioSource> clip;
  Ref<Node> tick;
  int count = 0;
  std::vector<int> buttonPresses;
  bool lost = false;  ///< A wrong tile was tapped, so the level can no longer be won.

  void OnButtonPress(int buttonnumber);
  void GreenTick();
  void Main1() override { scenes().load(kMenuScene); }

  void onStart() override;
  void onFrame() override;

 private:
  virtual const char* levelStem() const { return kLevelStem; }
  virtual bool& scoringFlag() { return RemindMatrixScoreManager::getscore; }

  std::optional<int> goal_;
};

class ClickManager : public RemindMatrixClickManager {
 public:
  static constexpr const char* kLevelStem = "RemindMatrixLevel";

  void Main1() override { ScoredLevel::Main1(); }  // NOLINT(bugprone-parent-virtual-call)

 private:
  const char* levelStem() const override { return kLevelStem; }
  bool& scoringFlag() override { return ScoreManager::getscore; }
};

/// On every tile: lets it be tapped once, after the showing.
class RemindMatrixGameManager : public Component {
 public:
  static constexpr float kReadySeconds = 3.5f;

  Ref<Animator> tile;

  void OnPress();
  void Ok() { node().get<Button>().interactable = true; }

  void onStart() override;
};

class GameManagerRemindMatrix : public RemindMatrixGameManager {};

/// On a tile to remember: shows it for a second.
class RemindMatrixTileManager : public Component {
 public:
  Ref<Animator> Tile;

  void UnCall();
  void Call();

  void onStart() override;
};

class TileManager : public RemindMatrixTileManager {};

class RemindMatrixWrongAnswer : public Component {
 public:
  Ref<Node> Cross;
  Ref<Node> Gameoverpanel;
  Ref<RemindMatrixClickManager> level;

  void Wrong();
  virtual void CallOver() { Gameoverpanel->setActive(true); }
};

class WrongAnswer : public RemindMatrixWrongAnswer {
 public:
  void CallOver() override;
};

/// Goes on to build index `n` shortly after it is shown.
class RemindMatrixLoadLvl : public Component {
 public:
  int n = 0;

  void onStart() override;
};

class LoadLvl : public RemindMatrixLoadLvl {};

namespace remind_matrix {

/// Taps that end each level, and so its tiles to remember.
inline constexpr std::array kGoals{2, 3, 4, 4, 5, 5, 5};

/// The first copy's menu and levels.
SceneList ownMenuScenes();
/// The second copy's levels.
SceneList secondCopyScenes();

}  // namespace remind_matrix
