/*
 * Turns the bar with the pointer and judges the split on request. A press of the button wakes both
 * counting areas; after a short wait their counts are compared, and the result shows a mark and
 * schedules the next level or a reload.
 */
#include "games/legacy/divide_the_fish/divide_the_fish.h"

#include "games/legacy/shared_keys.h"
#include "shell/orv_ads_manager.h"

namespace {

constexpr float kCountingSeconds = 0.2f;
constexpr float kWinSeconds = 0.4f;
constexpr float kLossSeconds = 0.3f;

}  // namespace

void DivideFishSideDetection::onFrame() {
  if (input().pointerWentDown()) {
    screenPos = myCam->worldToStage(node().position());
    // Keeping the angle between bar and pointer stops a jump at the press: bar 30 and pointer 100
    // give -70, so pointer 110 turns the bar to 40.
    angleOffset = node().worldAngle() - pointerAngle();
    gripped_ = true;
  }
  if (gripped_ && input().pointerHeld()) node().setWorldAngle(angleOffset + pointerAngle());
}

// The screen's y axis points down.
float DivideFishSideDetection::pointerAngle() const { return -angleOf(input().pointerOnStage() - screenPos); }

void ButtonAction::OnPress() {
  down->setActive(true);
  up->setActive(true);
  // The areas count by collision, so the comparison has to wait until those have been reported.
  callLater(&ButtonAction::Call, kCountingSeconds);
}

void ButtonAction::Call() {
  const bool even = *DownCount::ironDown == *UpCount::ironUp;
  tick->setActive(even);
  wrong->setActive(!even);
  even ? callLater(&ButtonAction::LoadingLevel, kWinSeconds) : callLater(&ButtonAction::Restart, kLossSeconds);
}

void ButtonAction::OnSkip() { prefs().setInt(legacy::kDivideTipKey, 1); }

void ButtonAction::onFrame() {
  if (prefs().getInt(legacy::kDivideTipKey) == 1) Panel->setActive(false);
}

void DivideFishGameManager::Paused() {
  ScoredLevel::Paused();
  OrvAdsManager::instance->ShowAd();
}

void DivideFishGameManager::onFrame() {
  showScore();
  settle(DivideFishScoreManager::getscore, legacy::kPoints);
}
