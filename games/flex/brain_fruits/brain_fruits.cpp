/*
 * Serves a random food, each once per pass through the list, and scores a yes or no on its name's
 * first letter.
 */
#include "games/flex/brain_fruits/brain_fruits.h"

#include "games/flex/vowels.h"

void GameManager_BrainFruits::_GenFruit() {
  txtFoodName->node().setActive(false);
  if (currentFood) currentFood->setActive(false);

  if (Foods.empty()) Foods = StartFoods;
  currentFood = rng().pick(Foods);
  std::erase(Foods, currentFood);
  currentFood->setActive(true);

  FoodName = currentFood->name;
  txtFoodName->text = FoodName;
  _canClick = true;
}

void GameManager_BrainFruits::judge(bool saidVowel) {
  // The exchange drops further taps during the two-second wait after a wrong answer.
  if (gameplay() && std::exchange(_canClick, false)) answer(saidVowel == isVowel(FoodName.front()));
}

Routine GameManager_BrainFruits::_WrongAns() {
  txtFoodName->node().setActive(true);
  return GameRoundFrame::_WrongAns();
}
