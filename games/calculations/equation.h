#pragma once

#include <string>

#include "engine/scene/random.h"

namespace calculations {

struct Equation {
  int Number1 = 0;
  std::string Operator = "+";
  int Number2 = 0;
  int Answer = 0;

  /// Whether it would be true with that operator, one of "+", "-", "x" and "/", in place of its own.
  bool holdsWith(const std::string& sign) const;
};

/// A sum, a difference or a product of two numbers from 1 to `largest`. A difference is never negative.
Equation drawEquation(Random& random, int largest);

}  // namespace calculations
