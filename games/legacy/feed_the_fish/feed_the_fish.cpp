/*
 * Runs a feeding level: keeps the feed count in the preferences and, once it equals the active
 * level's goal, schedules that level's end. A fish fed twice blocks this, both at the scheduling
 * and when the scheduled call arrives. Taps are switched off by a pause and on again by resuming
 * or closing the tip.
 */
#include "games/legacy/feed_the_fish/feed_the_fish.h"

#include "games/legacy/delays.h"
#include "games/legacy/menus.h"
#include "games/legacy/shared_keys.h"
#include "shell/routing_keys.h"

using namespace feed_the_fish;

void FeedFishGameManager::onStart() {
  allowTaps(true);
  setTimeScale(1);
  resetCount();
}

void FeedFishGameManager::onFrame() {
  GameSound->get<AudioSource>().setEnabled(!MenuManager::Mute);
  if (prefs().getInt(legacy::kFeedTipKey) == 1) TipPanel->setActive(false);
  count = prefs().getInt(legacy::kFedKey, count);
  // Reading the flag also lowers it, so one showing of the tick adds one feed.
  if (std::exchange(*Tickmanager::on, false)) count = prefs().addInt(legacy::kFedKey, 1);

  for (const Level& level : kLevels) {
    if (scenes().activeName() != level.scene || count != level.goal || feeds->fedTwice()) continue;
    if (level.showsPanel) CompletePanel->setActive(true);
    legacy::callLaterEachFrame(*this, level.end, level.secondsToEnd);
  }
}

void FeedFishGameManager::complete(const char* nextScene) {
  // Checked again here, since a fish may be fed a second time during the wait.
  if (feeds->fedTwice()) return;
  CompletePanel->setActive(true);
  resetCount();
  scenes().load(nextScene);
}

void FeedFishGameManager::resetCount() {
  count = 0;
  prefs().setInt(legacy::kFedKey, 0);
}

void FeedFishGameManager::Pause() {
  allowTaps(false);
  SlowedLevel::Pause();
}

void FeedFishGameManager::ResumeButton() {
  SlowedLevel::ResumeButton();
  allowTaps(true);
}

void FeedFishGameManager::OnClose() {
  TipPanel->setActive(false);
  prefs().setInt(legacy::kFeedTipKey, 1);
  allowTaps(true);
}

void FeedFishGameManager::NextButton() {
  setTimeScale(1);
  const int next = scenes().activeIndex() + 1;
  // After the last scene in the list, play starts over at the first level.
  next < std::ssize(scenes().list()) ? scenes().load(next) : scenes().load(kLevels.front().scene);
}

void FeedFishGameManager::loadMenu() { scenes().load(kMainMenuScene); }
