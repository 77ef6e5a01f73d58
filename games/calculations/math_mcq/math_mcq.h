#pragma once

#include <array>
#include <string>

#include "games/calculations/equation.h"
#include "games/frame/game_round_frame.h"

namespace math_mcq {

inline constexpr int kChoices = 4;
/// Stands for the hidden element.
inline constexpr const char* kGap = "?";

enum class Element { Number1, Number2, Answer, Operator };

/// An equation with one element hidden, and the choices for it.
struct Question {
  calculations::Equation equation;
  Element hidden = Element::Answer;
  std::array<std::string, kChoices> choices{};

  /// The hidden element's text.
  std::string Q() const;
  /// An element's text, or the gap.
  std::string shown(Element element) const;
  /// Two operators can both be right: 2 + 2 and 2 x 2 are 4, and 4 - 2 and 4 / 2 are 2.
  bool accepts(const std::string& choice) const;
};

Question drawQuestion(Random& random);

void build(Node& root);

}  // namespace math_mcq

/// Which of four choices completes the equation? The first wrong one ends the round.
class GameManager_MathMCQ : public GameRoundFrame {
 public:
  GameManager_MathMCQ()
      : GameRoundFrame({.game = "MathMCQ",
                        .category = "Calculations",
                        .shortForm = true,
                        .pointsPerAnswer = 50,
                        .bestKey = "BestCorrectMCQ",
                        .wrongWait = 0.2f,
                        .wrongEndsRound = true}) {}

  void btnAnswer();

  Ref<Text> txtNumber1;
  Ref<Text> txtOperator;
  Ref<Text> txtNumber2;
  Ref<Text> txtAnswer;
  std::array<Ref<Node>, math_mcq::kChoices> btnChoice;
  Ref<Text> CorrectAnswerText;

 private:
  void nextQuestion() override { _GenQuestion(); }
  void playFrame() override { CorrectAnswerText->show(CorrectAnswer); }
  void _GenQuestion();
  Routine _WrongAns() override;

  math_mcq::Question question_;
};
