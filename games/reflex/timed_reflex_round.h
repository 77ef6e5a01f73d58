#pragma once

#include "games/frame/game_round_frame.h"

/// A short round against the clock, in which things come by a countdown. Its end puts "Canvas" away.
class TimedReflexRound : public GameRoundFrame {
 public:
  using GameRoundFrame::GameRoundFrame;

  /// Counts one ball or tap.
  void scoreOne() { award(rules.pointsPerAnswer); }

 private:
  /// The game's countdown also runs in the frame that ends the round.
  void timeIsUp() final {
    LevelComplete();
    playFrame();
  }
  void endRound() final { findNode("Canvas")->setActive(false); }
};
