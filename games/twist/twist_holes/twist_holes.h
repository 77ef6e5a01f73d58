#pragma once

#include <array>

#include "games/frame/game_round_frame.h"

namespace twist_holes {

inline constexpr int kTowers = 3;
inline constexpr int kRings = 4;

void build(Node& root);

}  // namespace twist_holes

/// Four rings on three towers are moved, one at a time, until they stand as on the target towers.
class GameManager_TwistHoles : public GameRoundFrame {
 public:
  GameManager_TwistHoles()
      : GameRoundFrame({.game = "TwistHoles",
                        .category = "Twist",
                        .shortForm = true,
                        .seconds = 100,
                        .bestKey = "BestMovesTwistHoles",
                        .panelWait = 0.2f,
                        .loadsAsync = true}) {}

  static inline Ref<GameManager_TwistHoles> Instance;

  Ref<Node> TrailInfoObj;  ///< The banner that announces a trial.
  Controller TrailInfoAnim;
  Ref<Text> TrailText;
  /// A ring has the name of its twin on the other side.
  std::array<Ref<Node>, twist_holes::kRings> _playRings;
  std::array<Ref<Node>, twist_holes::kRings> _staticRings;
  std::array<Ref<Node>, twist_holes::kTowers> Holder;
  std::array<Ref<Node>, twist_holes::kTowers> CheckerHolder;

  Ref<Node> CurrentRing;  ///< The one that is lifted, if any.
  int trailID = 1;

  void _startLevelNoDelay();
  /// After each drop.
  void CheckCompleted();

  void onCreate() override { Instance = this; }

 private:
  void startRound() override;
  void nextQuestion() override { _startLevelNoDelay(); }
  void playFrame() override { TrailText->show(trailID); }
  void endRound() override { storeBest(); }
  int quantity() const override { return trailID; }
  void writeResult() override;

  Routine _startLevel();
  void showDeal(bool shown);

  bool matched_ = false;  ///< This trial has been counted, and the next is about to be dealt.
};
