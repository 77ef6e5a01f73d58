/*
 * Draws an equation with a proposed result and shows both for a yes or no.
 */
#include "games/calculations/math_true_false/math_true_false.h"

#include <fmt/core.h>

#include <array>

namespace math_true_false {
namespace {

constexpr int kLargestNumber = 10;

}  // namespace

Claim drawClaim(Random& random) {
  const calculations::Equation equation = calculations::drawEquation(random, kLargestNumber);
  const int miss = random.coin() ? 3 : 2;
  // The true answer fills two of the four places, so it comes first half of the time: 8 with a
  // miss of 3 gives 8, 8, 5, 11.
  std::array Options{equation.Answer, equation.Answer, equation.Answer - miss, equation.Answer + miss};
  random.shuffle(Options);
  return {equation, Options.front()};
}

}  // namespace math_true_false

void GameManager_MathTrueFalse::_GenQuestion() {
  claim_ = math_true_false::drawClaim(rng());
  const calculations::Equation& equation = claim_.equation;
  txtEquation->text = fmt::format("{}  {}  {}", equation.Number1, equation.Operator, equation.Number2);
  txtAnswer->show(claim_.proposed);
}
