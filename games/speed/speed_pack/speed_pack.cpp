/*
 * Runs the suitcase round from deal to verdict. FillBag() picks an item and packs a suitcase;
 * btnSetLuggage() checks the tapped spot before anything folds and starts one of two routines.
 * Both wait for closeBag(), then a free spot leads to the next suitcase and a taken one to the
 * result panel.
 */
#include "games/speed/speed_pack/speed_pack.h"

#include "games/speed/speed_pack/bag.h"
#include "widgets/marks.h"

namespace {

constexpr float kVerdictWait = 1;

}  // namespace

void GameManager_SpeedPack::FillBag() {
  selectedItem = rng().index(TouchedItems);
  targetImageName->text = targetnames.at(selectedItem);
  targetImage->overrideSprite = TouchedItems[selectedItem];

  // All go off, even one that is picked again, because a suitcase slides in when it is switched
  // on.
  for (const Ref<Node>& bag : Bags) bag->setActive(false);
  _bag = rng().pick(Bags);
  const speed_pack::BagKind kind = speed_pack::kindOf(_bag->name);
  ItemFillAmount = kind.fillPasses.value_or(ItemFillAmount);

  auto& bag = _bag->get<BagManager>();
  bag.unpackAndOpen();
  for (const Ref<Node>& popup : findAllTagged(widgets::kPopupTag)) popup->destroy();
  bag.fill(ItemFillAmount, rng());
  _bag->setActive(true);
  if (kind.resetsPlaces) bag.btnReset();
}

void GameManager_SpeedPack::btnSetLuggage() {
  // Takes the lock and reads its old value in one step; both routines release it at their end.
  if (std::exchange(_canClick, true)) return;
  const Ref<Node> button = currentSelection();
  if (_bag->get<BagManager>().holdsItemAt(button->name)) {
    start(PlayAnimIncorrect(button));
  } else {
    award(rules.pointsPerAnswer);
    start(PlayAnimCorrect(button));
  }
}

Routine GameManager_SpeedPack::PlayAnimCorrect(Ref<Node> button) {
  co_await closeBag(button, RightAnim);
  FillBag();
  _canClick = false;
}

Routine GameManager_SpeedPack::PlayAnimIncorrect(Ref<Node> button) {
  co_await closeBag(button, WrongAnim);
  result.writePoints(Score, texts().Points);
  result.CorrectText->text = countLine(CorrectAnswer, texts().Packs);
  LevelFailedPanel->setActive(true);
  _canClick = false;
}

// The waits add up to 0.3 + 1 = 1.3 s for Bag1 to Bag4 and 0.8 + 0.3 + 1 = 2.1 s for Bag5. The
// first outlasts the folding clip by 0.02 s, so the item appears on sides already shut.
Routine GameManager_SpeedPack::closeBag(Ref<Node> button, Template popup) {
  const speed_pack::BagKind kind = speed_pack::kindOf(_bag->name);
  PlayerImage = TouchedItems[selectedItem];
  speed_pack::showItem(*button, PlayerImage);
  _bag->get<BagManager>().close();
  co_await delay(kind.foldWait);

  _bag->get<BagManager>().showOnEverySide(button->name, PlayerImage);
  if (kind.popupWait > 0) co_await delay(kind.popupWait);
  popupAt(popup, "Canvas", button->position(), 1);
  co_await delay(kVerdictWait);
}
