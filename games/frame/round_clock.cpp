/*
 * Turns remaining time into text and plays the count that opens a round.
 */
#include "games/frame/round_clock.h"

#include <fmt/core.h>

#include <algorithm>

#include "shell/sound_manager.h"

std::string clockText(float secondsLeft) {
  // Fractions are cut off, so 75.9 shows 01:15 and anything below one second shows 00:00.
  const auto seconds = static_cast<int>(std::max(secondsLeft, 0.0f));
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Routine countIn(Ref<Node> counter, Ref<AudioSource> source, float goWait) {
  // Each wait follows the one before, so the beeps come about 0.3, 0.97 and 1.64 s after the
  // start.
  static constexpr float kBeforeBeeps[] = {0.2f, 0.67f, 0.67f};
  co_await delay(kBeforeCounter);
  if (counter) counter->setActive(true);
  for (const float wait : kBeforeBeeps) {
    co_await delay(wait);
    playShared(*source, &SoundManager::StartCounterSound);
  }
  co_await delay(goWait);
  playShared(*source, &SoundManager::GameStartSound);
}

AudioSource& cameraAudio() { return findNode("Main Camera")->get<AudioSource>(); }
