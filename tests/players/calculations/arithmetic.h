#pragma once

#include <sstream>
#include <string>

/// Whether "7 x 3" and its like come to `result`.
inline bool comesTo(const std::string& term, const std::string& result) {
  double a = 0;
  double b = 0;
  char sign = 0;
  std::istringstream(term) >> a >> sign >> b;
  return (sign == '+' ? a + b : sign == '-' ? a - b : sign == 'x' ? a * b : a / b) == std::stod(result);
}
