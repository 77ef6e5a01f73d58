#include "games/legacy/numerical_rain/numerical_rain.h"

#include "shell/orv_ads_manager.h"
#include "shell/routing_keys.h"

namespace numerical_rain {

void Manager::onStart() {
  setTimeScale(1);
  scorecount_ = false;  // A burst in the last frame of the game before.
}

void Manager::onFrame() {
  if (std::exchange(scorecount_, false)) scoretxt->show(++score);
}

}  // namespace numerical_rain

void NumericalRainMainMenu::onStart() {
  wake();
  showSoundButtons(false);
}

void GameManagerRainDrop::Pause() {
  OrvAdsManager::instance->ShowAd();
  Manager::Pause();
}

void GameManagerRainDrop::loadMenu() { scenes().load(kMainMenuIndex); }
