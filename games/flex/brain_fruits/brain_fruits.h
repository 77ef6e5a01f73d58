#pragma once

#include <string>
#include <vector>

#include "games/frame/game_round_frame.h"

namespace brain_fruits {

void build(Node& root);

}  // namespace brain_fruits

/// Does the name of the food on the plate begin with a vowel? A wrong answer shows the name.
class GameManager_BrainFruits : public GameRoundFrame {
 public:
  GameManager_BrainFruits()
      : GameRoundFrame({.game = "BrainFruits",
                        .category = "Flex",
                        .seconds = 45,
                        .pointsPerAnswer = 50,
                        .bestKey = "BestCorrectFruits",
                        .ranking = "BrainFruits",
                        .unit = &Texts::Food,
                        .pointsWord = &Texts::Score,
                        .wrongWait = 2}) {}

  void btnYes() { judge(true); }
  void btnNo() { judge(false); }

  std::vector<Ref<Node>> StartFoods;  ///< Hidden at first. Each node bears its food's name.
  Ref<Text> txtFoodName;

 private:
  void nextQuestion() override { _GenFruit(); }
  void _GenFruit();
  void judge(bool saidVowel);
  Routine _WrongAns() override;

  std::vector<Ref<Node>> Foods;  ///< Still to come in this pass.
  Ref<Node> currentFood;
  std::string FoodName;
  bool _canClick = false;
};
