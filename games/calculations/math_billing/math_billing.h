#pragma once

#include <array>
#include <string>

#include "games/frame/game_round_frame.h"

namespace math_billing {

void build(Node& root);

}  // namespace math_billing

/// What is the player's share of the bill? The first wrong answer ends the round.
class GameManager_MathBilling : public GameRoundFrame {
 public:
  static inline Ref<GameManager_MathBilling> instance;

  GameManager_MathBilling()
      : GameRoundFrame({.game = "MathBilling",
                        .category = "Calculations",
                        .pointsPerAnswer = 50,
                        .bestKey = "BestMathBilling",
                        .ranking = "MathBilling",
                        .unit = &Texts::Bills,
                        .rightWait = 0,
                        .wrongWait = 1,
                        .wrongEndsRound = true}) {}

  void btnAnswer();

  Ref<Text> AmountText;
  Ref<Text> NameText;
  Ref<Text> LevelText;
  // The children of each are its buttons.
  Ref<Node> TwoButtonsAnswer;
  Ref<Node> ThreeButtonsAnswer;

  int Level = 1;   ///< The bill's number.
  int Answer = 0;  ///< Its missing amount.

  void onCreate() override { instance = this; }

 private:
  void nextQuestion() override { GenBill(); }
  void playFrame() override { LevelText->show(Level); }
  void showPopup(const Template& popup) override { popupAtPointer(popup); }
  void GenBill();

  std::array<std::string, 14> Names{"John",  "Shawn", "Patrick", "Guss", "Ethan", "Barry",    "Bruce",
                                    "Clark", "Tony",  "Steve",   "Jake", "Holt",  "Sherlock", "Neal"};
};
