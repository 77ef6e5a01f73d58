/*
 * Slows the game behind a pause panel; resuming, restarting and leaving for the menu each set the
 * time scale back to 1, which the pause left at 0.01.
 */
#include "games/legacy/slowed_level.h"

namespace legacy {

void SlowedLevel::Pause() {
  constexpr float kPausedTimeScale = 0.01f;
  PausePanel->setActive(true);
  setTimeScale(kPausedTimeScale);
}

void SlowedLevel::ResumeButton() {
  PausePanel->setActive(false);
  setTimeScale(1);
}

void SlowedLevel::Restart() {
  scenes().reload();
  setTimeScale(1);
  setAudioPaused(false);
}

void SlowedLevel::MainMenuButon() {
  loadMenu();
  setTimeScale(1);
}

}  // namespace legacy
