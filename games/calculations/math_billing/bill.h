#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/random.h"

namespace math_billing {

/// Stands for the amount that is asked for. The backslash keeps it from reading as a trigraph.
inline constexpr const char* kUnknownAmount = "<color=black>??\?</color>";

struct Bill {
  std::vector<int> Amount;     ///< Of each line, from the top.
  int missing = 0;             ///< The player's own line.
  std::vector<int> choices{};  ///< For the answer buttons; two or three.

  int Answer() const { return Amount.at(missing); }
  int TotalAmount() const;

  // The two columns have the same number of lines: the rule among the names is a blank line among the amounts.
  std::string amountColumn() const;
  std::string nameColumn(std::span<const std::string> names, const std::string& totalWord) const;
};

/// Bills count from 1. Every ten they grow longer or dearer, up to the fifty-first.
Bill drawBill(int level, Random& random);

}  // namespace math_billing
