/*
 * Runs the beach as a loop: a press brings a wave and, if it hit a kind's tag, raises that kind's
 * flag in `tapped`; `BeachCharmSaveClick` takes the flag, scores it and counts the kind. Delayed
 * calls chain the wave: 2 s after the press the item goes and the sea withdraws, and 0.4 s later a
 * new item appears.
 */
#include "games/legacy/beach_charm/beach_charm.h"

#include <algorithm>

#include "games/legacy/delays.h"
#include "games/legacy/shared_keys.h"
#include "shell/routing_keys.h"

using namespace beach_charm;

namespace {

constexpr float kWaveSeconds = 2;
constexpr float kNewItemSeconds = 0.4f;

}  // namespace

void BeachCharmNewDrop::onStart() {
  setWave(true);
  callLater(&BeachCharmNewDrop::Once, kWaveSeconds);
}

void BeachCharmNewDrop::Once() {
  setWave(false);
  spawnGoodie();
}

void BeachCharmNewDrop::onFrame() {
  // A press on a button or a panel is meant for it, and neither collects nor calls the sea.
  if (!legacy::pressedOnScene()) return;
  setWave(true);
  Spawnobj = findTagged(kItemTag);
  callLater(&BeachCharmNewDrop::Call, kWaveSeconds);
}

void BeachCharmNewDrop::Call() {
  // The item was looked up at the press, two seconds ago, and there may have been none.
  if (Spawnobj) {
    Spawnobj->setActive(false);
    Spawnobj->destroy();
  }
  setWave(false);
  callLater(&BeachCharmNewDrop::Call1, kNewItemSeconds);
}

void BeachCharmNewDrop::setWave(bool coming) {
  Water->setBool("Coming", coming);
  Water->setBool("Going", !coming);
}

void BeachCharmSpriteClick::onFrame() {
  const auto kind = std::ranges::find(kKinds, legacy::pressedTag());
  if (kind != kKinds.end()) tapped->at(kind - kKinds.begin()) = true;
}

void BeachCharmSaveClick::onFrame() {
  scoreint = prefs().getInt(legacy::kScoreKey, scoreint);
  correctint = prefs().getInt(legacy::kCorrectKey, correctint);
  scoretxt->show(scoreint);
  correctanswertxt->show(correctint);
  moveMarks();

  if (const auto kind = legacy::takeFirstRaised(*BeachCharmSpriteClick::tapped)) {
    ++collected[*kind];
    scoreint = prefs().addInt(legacy::kScoreKey, legacy::kPoints);
    correctint = prefs().addInt(legacy::kCorrectKey, 1);
    showTick();
  } else if (!over_ && std::ranges::max(collected) >= 2) {
    // The counts are not reset, so without this flag the end would be scheduled again in later
    // frames.
    over_ = true;
    showWrong();
    callLater(&BeachCharmSaveClick::OnCall, kMarkSeconds);
  }
}

void BeachCharmSaveClick::OnCall() {
  GameOverPanel->setActive(true);
  start(legacy::ShowAd());
}

void BeachCharmGameManager::Menu() { scenes().load(kMainMenuScene); }

void BeachCharmGameManager::Skip() {
  HowtoPanel->setActive(false);
  prefs().setInt(legacy::kBeachTipKey, 1);
}

void BeachCharmGameManager::onFrame() {
  // Skipping stores 1 in the preferences, so the tip stays hidden in later games too.
  if (prefs().getInt(legacy::kBeachTipKey) == 1) HowtoPanel->setActive(false);
}
