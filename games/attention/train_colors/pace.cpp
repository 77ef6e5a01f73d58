#include "games/attention/train_colors/pace.h"

#include <algorithm>
#include <utility>

namespace train_colors {
namespace {

constexpr int kSpeedStep = 5;
constexpr int kTopSpeed = 150;
constexpr float kIntervalStep = 0.5f;
constexpr float kShortestInterval = 1;

/// By speed. At a speed between two of these, the multiplier stays what it was.
constexpr std::pair<int, float> kMultipliers[] = {{80, 1.3f},  {90, 1.2f},  {100, 1},   {120, 0.9f},
                                                  {130, 0.7f}, {140, 0.7f}, {150, 0.6f}};

}  // namespace

void Pace::advance(float seconds) {
  tempSpeedUptime -= seconds * TimerMultiplyer;
  if (tempSpeedUptime > 0 || TrainSpeed >= kTopSpeed) return;
  tempSpeedUptime = SpeedUpTime;
  TrainSpeed += kSpeedStep;
  _genTimer = std::max(_genTimer - kIntervalStep, kShortestInterval);
  for (const auto& [speed, multiplier] : kMultipliers) {
    if (speed == TrainSpeed) TimerMultiplyer = multiplier;
  }
}

}  // namespace train_colors
