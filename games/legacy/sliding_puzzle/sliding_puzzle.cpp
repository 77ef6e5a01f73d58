/*
 * Answers the game scene's buttons by loading scenes or hiding the pause panel, with the way to
 * the menu left to each subclass's loadMenu.
 */
#include "games/legacy/sliding_puzzle/sliding_puzzle.h"

namespace sliding_puzzle {

void Buttons::MainMenuButon() {
  loadMenu();
  setTimeScale(1);
}

void Buttons::Restart() {
  scenes().reload();
  setAudioPaused(false);
}

void Buttons::ResumeButton() {
  PausePanel->setActive(false);
  setTimeScale(1);
}

void Buttons::InsideGameRestart() {
  scenes().reload();
  setTimeScale(1);
}

void Buttons::NextLevel() {
  const int next = scenes().activeIndex() + 1;
  // Of three scenes, index 2 gives 3, which is past the end.
  if (next < std::ssize(scenes().list())) {
    scenes().load(next);
  } else {
    loadMenu();
  }
}

}  // namespace sliding_puzzle
