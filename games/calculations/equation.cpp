/*
 * Draws small whole-number equations and tests whether another operator would also make one true.
 */
#include "games/calculations/equation.h"

#include <algorithm>

namespace calculations {

bool Equation::holdsWith(const std::string& sign) const {
  if (sign == "+") return Number1 + Number2 == Answer;
  if (sign == "-") return Number1 - Number2 == Answer;
  if (sign == "x") return Number1 * Number2 == Answer;
  // Multiplying avoids a truncated division: 7 / 2 = 3 is refused, since 3 * 2 is 6. An unknown
  // sign gives false.
  return sign == "/" && Number2 != 0 && Number1 == Answer * Number2;
}

Equation drawEquation(Random& random, int largest) {
  const int a = random.whole(1, largest);
  const int b = random.whole(1, largest);
  const auto [smaller, larger] = std::minmax(a, b);
  const Equation kinds[] = {{a, "+", b, a + b}, {larger, "-", smaller, larger - smaller}, {a, "x", b, a * b}};
  return random.pick(kinds);
}

}  // namespace calculations
