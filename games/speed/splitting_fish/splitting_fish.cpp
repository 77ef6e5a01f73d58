/*
 * Runs the sets of fish: _GenFishes draws a number for the level and shows that many, btnChecker
 * switches on the areas at a tap, and CheckAmount waits for physics, compares the sides and goes
 * on to the next set. onFrame copies the sizes of the areas' lists into FishCount, from which the
 * verdict is read. Two flags guard this: counting_ holds the pole still and delays hiding the
 * pond, while checking_ keeps out further taps until a new set is drawn.
 */
#include "games/speed/splitting_fish/splitting_fish.h"

#include <algorithm>

#include "games/speed/splitting_fish/fish.h"
#include "games/speed/splitting_fish/pole.h"

namespace {

/// Long enough for physics to report every fish in a freshly shown area.
constexpr float kCountWait = 0.1f;
constexpr float kVerdictWait = 1;
constexpr int kCountOrder = 5;

constexpr Color kMarkReached{1, 1, 1, 1};
constexpr Color kMarkAhead{0, 0, 0, 1};
constexpr float kMarkAheadAlpha = 0.3f;

std::vector<Ref<Node>>& fishIn(const Ref<Node>& area) { return area->get<ResultChecker_FishDivide>().Fishs; }

}  // namespace

int splitting_fish::drawFishAmount(int level, Random& random) {
  static const std::vector<std::vector<int>> kAmountsByLevel{
      {8},
      {8, 10},
      {8, 10, 12},
      {8, 10, 12, 14},
      {10, 12, 14, 16},
      {10, 12, 14, 16, 18},
      {10, 12, 14, 16, 18},
      {10, 12, 14, 16, 18},
      {12, 14, 16, 18, 20},
      {16, 18, 20, 22, 14},
  };
  // Levels past the table stay on its last row: level 12 is clamped to 10 and reads index 9. The
  // amounts are all even, as an odd one could not be halved.
  return random.pick(kAmountsByLevel[std::clamp(level, 1, static_cast<int>(kAmountsByLevel.size())) - 1]);
}

void GameManager_FishDivider::startRound() {
  showLevel();
  showProgress();
  _GenFishes();
}

void GameManager_FishDivider::onFrame() {
  std::ranges::transform(FishChecker, FishCount.begin(), [](const Ref<Node>& area) { return fishIn(area).size(); });
  if (input().keyWentDown(Key::Escape)) btnPause();
  GameRoundFrame::onFrame();
}

void GameManager_FishDivider::_GenFishes() {
  FishAmount = splitting_fish::drawFishAmount(LID, rng());
  clearPond();
  for (const Ref<Node>& area : FishChecker) {
    area->setActive(false);
    // Entering only adds to an area's list, so the fish of the last set have to be cleared out
    // here.
    fishIn(area).clear();
  }
  FishCount = {};
  rng().shuffle(Fishs);
  for (int i = 0; i < FishAmount; ++i) Fishs.at(i)->setActive(true);
  checking_ = false;
}

void GameManager_FishDivider::clearPond() const {
  for (const Ref<Node>& fish : Fishs) fish->setActive(false);
  for (const Ref<Node>& shown : {CheckerNote[0], CheckerNote[1], CorrectAnim, NotcorrectAnim}) shown->setActive(false);
}

void GameManager_FishDivider::btnChecker() {
  if (!gameplay() || std::exchange(checking_, true)) return;
  counting_ = true;
  // A fish that is still darting away from the pole is counted where it is going.
  for (const Ref<Node>& fish : Fishs) {
    if (auto* shy = fish->tryGet<splitting_fish::PoleShy>()) shy->settle();
  }
  // This follows the settling, so that the fish enter the areas where they will stay.
  for (const Ref<Node>& area : FishChecker) area->setActive(true);
  start(CheckAmount());
}

Routine GameManager_FishDivider::CheckAmount() {
  co_await delay(kCountWait);
  // The pole can turn again from here while the areas are still active, so the counts are used
  // before the next wait.
  counting_ = false;
  const bool equal = FishCount[0] == FishCount[1];
  playSound(equal ? &SoundManager::CorrectAnsSound : &SoundManager::WrongAnsSound);
  if (equal) countEqualSplit();
  // The clock ran out during the count, which it let finish before the result is written.
  if (over()) {
    hidePond();
    co_return;
  }
  (equal ? CorrectAnim : NotcorrectAnim)->setActive(true);
  showCounts();

  co_await delay(kVerdictWait);
  if (!equal) LevelComplete();
  if (!over()) _GenFishes();
}

void GameManager_FishDivider::countEqualSplit() {
  award(rules.pointsPerAnswer);
  FishsCount += FishAmount;
  // With all four marks lit P_Level is 4; the fifth equal split makes it 5, which starts the next
  // level at 0.
  if (++P_Level <= kProgressMarks) return;
  P_Level = 0;
  ++LID;
  showLevel();
}

void GameManager_FishDivider::showCounts() const {
  for (std::size_t side = 0; side < CheckerNote.size(); ++side) {
    Node& note = *CheckerNote[side];
    // The areas ride on the pole and the notes do not, so the place is copied at each check.
    note.setPosition(FishChecker[side]->position());
    note.child(0).get<Text>().show(FishCount[side]);
    note.child(0).sortingOrder = kCountOrder;
    note.setActive(true);
  }
}

void GameManager_FishDivider::showLevel() const {
  P_LevelText->text = joinLine({texts().Level, " ", std::to_string(LID)});
}

void GameManager_FishDivider::showProgress() const {
  for (int i = 0; i < kProgressMarks; ++i) {
    imgL[i]->color = i < P_Level ? kMarkReached : kMarkAhead;
    imgL[i]->node().alpha = i < P_Level ? 1 : kMarkAheadAlpha;
  }
}

void GameManager_FishDivider::btnPause() {
  if (gameplay()) setPaused(timeScale() != 0);
}

// The pond is hidden, so that a pause is no time to count in.
void GameManager_FishDivider::setPaused(bool paused) const {
  setTimeScale(paused ? 0 : 1);
  PausePanel->setActive(paused);
  AllFish->setActive(!paused);
  Separator->setActive(!paused);
}

void GameManager_FishDivider::endRound() {
  // A pause begun in the round's very last frame could never be resumed.
  setPaused(false);
  // The areas hang from the pole, and hiding it would break off a count. CheckAmount then hides
  // the pond itself once the split is scored.
  if (!counting_) hidePond();
}

void GameManager_FishDivider::hidePond() const {
  clearPond();
  Separator->setActive(false);
}
