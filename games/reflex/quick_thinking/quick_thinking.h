#pragma once

#include "games/reflex/timed_reflex_round.h"

namespace quick_thinking {

// A circle's tag is its state.
inline constexpr const char* kWhiteTag = "WhiteCircles";
inline constexpr const char* kPinkTag = "PinkCircles";

void build(Node& root);

}  // namespace quick_thinking

/// A few circles at a time turn pink, and are tapped before they turn white again.
class GameManager_Quickthinking : public TimedReflexRound {
 public:
  GameManager_Quickthinking()
      : TimedReflexRound({.game = "QuickThinking",
                          .category = "Reflex",
                          .shortForm = true,
                          .seconds = 200,
                          .pointsPerAnswer = 75,
                          .bestKey = "BestQuickThinking",
                          .unit = &Texts::Taps,
                          .hidesHud = true,
                          .panelWait = 0.2f,
                          .adWait = 0.5f,
                          .loadsAsync = true}) {}

  static inline Ref<GameManager_Quickthinking> instance;

  Controller TurnPinkAnim;
  Controller TurnWhiteAnim;
  float _turnTimer = 0;   ///< Mean seconds between two turns.
  float _resetTimer = 0;  ///< How long a circle stays pink, from its second time on.
  int _maxButtons = 0;    ///< Circles a turn.

  /// Acts on the circle that has just been pressed.
  void btnTurnWhite();
  /// Turns one white circle pink, if there is one.
  void _genButton();

  void onCreate() override { instance = this; }

 private:
  void startRound() override { _tempTurnTimer = _turnTimer; }
  void playFrame() override;

  float _tempTurnTimer = 0;
};

/// Turns its circle white again when that has been pink for long enough.
class btnManager_QuickThinking : public Component {
 public:
  static constexpr float kFirstPinkSeconds = 1.5f;

  float _resetTimer = kFirstPinkSeconds;

  bool isPink() const { return node().tag == quick_thinking::kPinkTag; }
  void turnWhite();

  void onFrame() override;
};
