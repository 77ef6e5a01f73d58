#pragma once

namespace train_colors {

/// How often trains come: more often with every step of the round.
struct Pace {
  static constexpr float SpeedUpTime = 15;

  int TrainSpeed = 80;           ///< In hundredths.
  float TimerMultiplyer = 1.3f;  ///< How fast the countdowns run.
  float _genTimer = 6;           ///< The countdown between two trains.
  float tempSpeedUptime = SpeedUpTime;

  void advance(float seconds);
};

}  // namespace train_colors
