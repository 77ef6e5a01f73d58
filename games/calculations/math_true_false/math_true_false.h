#pragma once

#include "games/calculations/equation.h"
#include "games/frame/game_round_frame.h"

namespace math_true_false {

/// An equation, and a result for it that is the true one half of the time.
struct Claim {
  calculations::Equation equation;
  int proposed = 0;

  /// Whether yes is the right answer.
  bool holds() const { return proposed == equation.Answer; }
};

Claim drawClaim(Random& random);

void build(Node& root);

}  // namespace math_true_false

/// Is the equation true? The first wrong answer ends the round.
class GameManager_MathTrueFalse : public GameRoundFrame {
 public:
  GameManager_MathTrueFalse()
      : GameRoundFrame({.game = "MathTrueFalse",
                        .category = "Calculations",
                        .shortForm = true,
                        .pointsPerAnswer = 50,
                        .bestKey = "BestCorrectTrueFalse",
                        .startWait = 0.3f,
                        .wrongWait = 1,
                        .wrongEndsRound = true}) {}

  void btnAnswerYes() { answer(claim_.holds()); }
  void btnAnswerNo() { answer(!claim_.holds()); }

  Ref<Text> txtEquation;
  Ref<Text> txtAnswer;
  Ref<Text> CorrectAnswerText;

 private:
  void nextQuestion() override { _GenQuestion(); }
  void playFrame() override { CorrectAnswerText->show(CorrectAnswer); }
  void _GenQuestion();

  math_true_false::Claim claim_;
};
