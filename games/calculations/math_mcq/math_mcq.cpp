/*
 * Asks for the hidden element of an equation. `drawQuestion` takes an equation, hides one of its
 * four elements and makes four choices. `_GenQuestion` keeps the result in `question_` and shows
 * it, and `btnAnswer` judges the pressed text against that same question.
 */
#include "games/calculations/math_mcq/math_mcq.h"

#include "games/calculations/choice_button.h"

namespace math_mcq {
namespace {

constexpr int kLargestNumber = 12;
constexpr std::array kElements{Element::Number1, Element::Number2, Element::Answer, Element::Operator};

// Whatever is not one of the two numbers yields the answer, so callers must deal with the operator
// first.
int numberOf(const calculations::Equation& equation, Element element) {
  return element == Element::Number1   ? equation.Number1
         : element == Element::Number2 ? equation.Number2
                                       : equation.Answer;
}

std::string textOf(const calculations::Equation& equation, Element element) {
  return element == Element::Operator ? equation.Operator : std::to_string(numberOf(equation, element));
}

/// The number `x` and three others close to it, in any order.
std::array<std::string, kChoices> choicesAround(int x, Random& random) {
  // None of the four equals `x` and no two are alike, so writing `x` over one leaves a single
  // right choice: 7 may give 5, 9, 4, 10 and then 5, 7, 4, 10.
  auto Options = random.coin() ? std::array{x - 2, x + 2, x - 3, x + 3} : std::array{x + 1, x - 1, x + 2, x - 2};
  random.shuffle(Options);
  random.pick(Options) = x;
  std::array<std::string, kChoices> choices;
  for (int i = 0; i < kChoices; ++i) choices[i] = std::to_string(Options[i]);
  return choices;
}

}  // namespace

std::string Question::Q() const { return textOf(equation, hidden); }

std::string Question::shown(Element element) const { return element == hidden ? kGap : textOf(equation, element); }

bool Question::accepts(const std::string& choice) const {
  return hidden == Element::Operator ? equation.holdsWith(choice) : choice == Q();
}

Question drawQuestion(Random& random) {
  const calculations::Equation equation = calculations::drawEquation(random, kLargestNumber);
  const Element hidden = random.pick(kElements);
  // `drawEquation` never draws a division, yet "/" can be right: 5 x 1 = 5 also holds as 5 / 1.
  if (hidden == Element::Operator) return {equation, hidden, {"+", "-", "x", "/"}};
  return {equation, hidden, choicesAround(numberOf(equation, hidden), random)};
}

}  // namespace math_mcq

void GameManager_MathMCQ::btnAnswer() { answer(question_.accepts(calculations::pressedChoice())); }

void GameManager_MathMCQ::_GenQuestion() {
  using math_mcq::Element;
  question_ = math_mcq::drawQuestion(rng());
  txtNumber1->text = question_.shown(Element::Number1);
  txtOperator->text = question_.shown(Element::Operator);
  txtNumber2->text = question_.shown(Element::Number2);
  txtAnswer->text = question_.shown(Element::Answer);
  for (int i = 0; i < math_mcq::kChoices; ++i) calculations::choiceOf(*btnChoice[i]).text = question_.choices[i];
}

// Not a coroutine itself, so gameplay is off as soon as this is called, before the caller gets the
// base's routine.
Routine GameManager_MathMCQ::_WrongAns() {
  setGameplay(false);
  return GameRoundFrame::_WrongAns();
}
