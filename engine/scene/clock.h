#pragma once

#include <cstdint>

/// The game's time. It advances by whole frames, whatever the display does, so a run replays exactly.
struct Clock {
  static constexpr float kPhysicsStep = 0.02f;

  int targetFrameRate = 60;
  float timeScale = 1;  ///< A change takes effect with the next frame.

  std::int64_t frame = 0;
  double time = 0;  ///< Scaled seconds since the start.
  double unscaledTime = 0;
  float delta = 0;  ///< Scaled length of this frame, or of the physics step while one runs.
  float unscaledDelta = 0;

  void advance() {
    const double step = 1.0 / targetFrameRate;
    ++frame;
    time += step * timeScale;
    unscaledTime += step;
    delta = static_cast<float>(step * timeScale);
    unscaledDelta = static_cast<float>(step);
  }
};

Clock& gameClock();
inline float deltaTime() { return gameClock().delta; }
inline float timeScale() { return gameClock().timeScale; }
inline void setTimeScale(float scale) { gameClock().timeScale = scale; }
