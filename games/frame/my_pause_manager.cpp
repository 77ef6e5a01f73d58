/*
 * Switches the game between running and paused by the time scale, with the panel to match, and
 * asks for an advertisement after each switch, on resuming as well as on pausing.
 */
#include "games/frame/my_pause_manager.h"

#include "engine/engine.h"
#include "shell/orv_ads_manager.h"
#include "shell/routing_keys.h"

namespace {

constexpr float kAdWait = 0.5f;

}  // namespace

void MyPauseManager::onFrame() {
  if (input().keyWentDown(Key::Escape)) btnPauseShow();
}

void MyPauseManager::btnPauseShow() {
  // Any scale other than 1 counts as paused, so the press then resumes at exactly 1.
  const bool pausing = timeScale() == 1;
  setTimeScale(pausing ? 0 : 1);
  PausePanel->setActive(pausing);
  start(ShowAd());
}

Routine MyPauseManager::ShowAd() {
  co_await delay(kAdWait);
  OrvAdsManager::instance->ShowAd();
}

void MyPauseManager::btnRestart(const std::string& SceneName) { scenes().loadAsync(SceneName); }

void MyPauseManager::btnMainMenu() {
  MenuReturnRecord{"CupFiller", "Attention"}.write();
  scenes().loadAsync(kMainMenuIndex);
}
