/*
 * Runs a memory level on timers. Marked tiles turn up at 2 seconds and back at 3, and at 3.5 the
 * buttons come alive. Each tap raises the count, right or wrong; when it reaches the goal, the
 * tick follows unless a mistake has set `lost`.
 */
#include "games/legacy/remind_matrix/remind_matrix.h"

#include "games/legacy/delays.h"
#include "games/legacy/scene_lists.h"
#include "games/legacy/shared_keys.h"

namespace {

constexpr float kShowAt = 2;
constexpr float kHideAt = 3;
constexpr float kTickSeconds = 0.5f;
constexpr float kGameOverSeconds = 0.8f;
constexpr float kLoadSeconds = 0.8f;

void turn(Animator& tile, bool faceUp) {
  tile.setBool("Fold", faceUp);
  tile.setBool("Unfold", !faceUp);
}

}  // namespace

void RemindMatrixClickManager::onStart() {
  for (int level = 0; level < std::ssize(remind_matrix::kGoals); ++level) {
    // If no level name matches, the goal stays empty and no count ever equals it.
    if (scenes().activeName() == legacy::levelName(levelStem(), level + 1)) goal_ = remind_matrix::kGoals[level];
  }
}

void RemindMatrixClickManager::onFrame() {
  showScore();
  settle(scoringFlag(), legacy::kPoints);
  if (count == goal_) legacy::callLaterEachFrame(*this, &RemindMatrixClickManager::GreenTick, kTickSeconds);
}

void RemindMatrixClickManager::OnButtonPress(int buttonnumber) {
  clip->play();
  ++count;
  buttonPresses.push_back(buttonnumber);
}

void RemindMatrixClickManager::GreenTick() {
  if (!lost) tick->setActive(true);
}

void RemindMatrixGameManager::onStart() {
  node().get<Button>().interactable = false;
  callLater(&RemindMatrixGameManager::Ok, kReadySeconds);
}

void RemindMatrixGameManager::OnPress() {
  turn(*tile, true);
  // A tile takes one tap, so tapping it again cannot push the count towards the goal.
  node().get<Button>().interactable = false;
}

void RemindMatrixTileManager::onStart() {
  callLater(&RemindMatrixTileManager::UnCall, kShowAt);
  callLater(&RemindMatrixTileManager::Call, kHideAt);
}

void RemindMatrixTileManager::UnCall() { turn(*Tile, true); }

void RemindMatrixTileManager::Call() { turn(*Tile, false); }

void RemindMatrixWrongAnswer::Wrong() {
  // Set at once, because the wrong tap may also be the one that completes the count.
  level->lost = true;
  Cross->setActive(true);
  callLater(&RemindMatrixWrongAnswer::CallOver, kGameOverSeconds);
}

void WrongAnswer::CallOver() {
  RemindMatrixWrongAnswer::CallOver();
  start(legacy::ShowAd());
}

void RemindMatrixLoadLvl::onStart() {
  callLater([this] { scenes().load(n); }, kLoadSeconds);
}
