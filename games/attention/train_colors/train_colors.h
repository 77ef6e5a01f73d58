#pragma once

#include "games/attention/train_colors/pace.h"
#include "games/frame/game_round_frame.h"

/// Trains leave a tunnel, ever more often, and the player sets the switches that lead each to its own station.
/// The time scale is the game's speed. `TimerText` is animated, and the round ends when its last child shows.
class GameManager_TrainColor : public GameRoundFrame {
 public:
  static inline Ref<GameManager_TrainColor> instance;
  /// A train is named like its template, and so like its station's tag, with this after it.
  static constexpr const char* kCloneSuffix = "(Clone)";

  GameManager_TrainColor()
      : GameRoundFrame({.game = "TrainColors",
                        .category = "Attention",
                        .pointsPerAnswer = 700,
                        .bestKey = "BestTrains",
                        .ranking = "TrainColor",
                        .unit = &Texts::Trains,
                        .soundsEnd = false,
                        .backKeyLeaves = true}) {}

  std::vector<Template> TrainPrefab;
  std::vector<Ref<Node>> AllLevels;  ///< The children of each are its layouts.
  Ref<Node> LevelFailedPanel;
  Ref<Text> wrongpath;
  Ref<Node> TurboOnButton, TurboOffButton;
  Controller btnPopAnim;
  Controller DownRight, DownLeft, LeftDown, LeftUp, UpLeft, UpRight, RightUp, RightDown;

  bool paused = false;

  bool turbo() const { return _turbo; }
  void btnTurboOn() { setTurbo(true); }
  void btnTurboOff() { setTurbo(false); }
  /// A train has reached a station, its own or another.
  void trainArrived(const Node& station, bool correct);

  void onCreate() override { instance = this; }
  void onFrame() override;

 private:
  static constexpr int CurrentLevel = 1;

  void startRound() override;
  Routine StartCounting() override;
  void startPlay() override;
  void playFrame() override;
  Routine _levelCompletewithdelay() override;
  static Routine ShowAd();

  void GenTrain();
  void setTurbo(bool on);
  void showWrongCars() const;

  train_colors::Pace pace_;
  float _timeScale = 1;
  float tmpSpeed = 1;  ///< The speed to return to after the turbo.
  bool _turbo = false;
  float tempGenTimer = 0;
  int wrongCars = 0;
  Ref<Node> TrainGenPosition;
};

/// On the pause button. The game stands still while its panel shows.
class PauseManager_TrainColor : public Component {
 public:
  Ref<Node> PausePanel;

  void btnPasue();

  void onFrame() override;
};
