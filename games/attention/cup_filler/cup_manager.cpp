/*
 * Tracks a cup from empty to filled through three flags, which decide what a tap does and whether
 * the game may select the cup. show() leaves one of its three looks active.
 */
#include "games/attention/cup_filler/cup_manager.h"

#include "games/attention/cup_filler/cup_filler.h"

void CupManager::show(const Ref<Node>& look) const {
  for (const Ref<Node>& one : {SmallCup, LargeCup, CurrentCup}) one->setActive(one == look);
}

void CupManager::addIngredient(const std::string& name) {
  if (_ingredients2) return;
  // The first call sets _ingredients1 alone; on the second its old value, true, passes to
  // _ingredients2.
  _ingredients2 = std::exchange(_ingredients1, true);
  const int portions = _ingredients2 ? 2 : 1;
  (_ingredients2 ? Ingredient2 : Ingredient1)->child(name).setActive(true);
  IngredientsName = cup_filler::Order{portions, name}.code();
  prefs().setString(cup_filler::kIngredientKeys[portions - 1], name);
  show(_ingredients2 ? LargeCup : SmallCup);
}

void CupManager::btnCup() {
  GameManager_CupFiller& game = *GameManager_CupFiller::instance;
  if (_filling || game.over()) return;
  _ingredients1 ? start(DelCup()) : game.selectCup(*this);
}

Routine CupManager::DelCup() {
  GameManager_CupFiller::instance->showWaste(*this);
  IngredientsName.clear();
  _ingredients1 = _ingredients2 = false;
  for (const Ref<Node>& row : {Ingredient1, Ingredient2}) {
    for (Node* ingredient : row->children()) ingredient->setActive(false);
  }
  show(SmallCup);
  co_await nextFrame();
  // The cup may have been given an ingredient during the frame, and selecting it would then show
  // it as empty.
  if (isFree()) GameManager_CupFiller::instance->selectCup(*this);
}
