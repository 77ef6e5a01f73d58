/*
 * Judges each swipe against the heading of the middle plane and brings on the next flock. A judged
 * swipe updates the run and the score, then starts a routine that shows the outcome and calls
 * nextQuestion. Showing a flock there runs PatternManager::onEnable, which stores the new
 * PlaneDirection that the next swipe is compared with.
 */
#include "games/attention/plane_swipe/plane_swipe.h"

#include "games/frame/swipe.h"

namespace {

constexpr int kSwipesPerPower = 4;
constexpr float kNextFlockWait = 0.15f;
constexpr float kPopupLingers = 0.5f;

}  // namespace

void GameManager_ArrowSwipe::judgeSwipe(const std::string& direction) {
  if (!gameplay()) return;
  if (direction == PlaneDirection) {
    ++Swipes;
    ++Flocks;
    AddScore();
    SetNewShape("Right");
    return;
  }
  SetNewShape("Wrong");
  if (Swipes > 1) Swipes = 0;  // A run of one is forgiven.
}

bool GameManager_ArrowSwipe::raisesPower() const { return Swipes % kSwipesPerPower == 0; }

void GameManager_ArrowSwipe::AddScore() {
  // Paid before the power rises, so the fourth right swipe of a first run still earns 50 and the
  // fifth earns 100.
  award(Power * rules.pointsPerAnswer);
  if (raisesPower()) PowerText->text = "x" + std::to_string(++Power);
}

Routine GameManager_ArrowSwipe::_setNewShape(std::string outcome) {
  const bool wrong = outcome == "Wrong";
  Ref<Node> popup;
  if (wrong || !raisesPower()) popup = popupAt(wrong ? WrongAnim : RightAnim, "Canvas", CurrentShape->position(), 1);
  co_await delay(kNextFlockWait);
  nextQuestion();
  co_await delay(kPopupLingers);
  if (popup) popup->destroy();
}

void GameManager_ArrowSwipe::nextQuestion() {
  // The current flock is switched off too, so that one picked twice running is enabled anew and
  // draws a new place and heading.
  for (const Ref<Node>& flock : Shapes) flock->setActive(false);
  CurrentShape = rng().pick(Shapes);
  CurrentShape->setActive(true);
}

void GameManager_ArrowSwipe::endRound() {
  AllShapes->setActive(false);
  DetailText->setActive(false);
}

void PatternManager::onEnable() {
  const Heading& CenterImageRotation = rng().pick(kHeadings);
  const Heading& OthersRotation = rng().pick(kHeadings);
  node().anchoredPosition = {rng().real(MinX, MaxX), rng().real(MinY, MaxY)};

  node().child("CenterImage").angle = CenterImageRotation.angle;
  GameManager_ArrowSwipe::instance->PlaneDirection = CenterImageRotation.name;
  for (const Ref<Node>& plane : OtherImages) plane->angle = OthersRotation.angle;
}
