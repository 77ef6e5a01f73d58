#pragma once

#include <string>

/// What can only be measured from outside, on a real window under Xvfb.
struct WindowMeasures {
  double bareStartMs = 0;  ///< Medians, from the start of the process to its picture on the screen.
  double gameStartMs = 0;
  double restingCpuPercent = 0;
  double restingMegabytes = 0;
};

WindowMeasures measureWindow();

/// `process` is a process id, or "self".
double residentMegabytes(const std::string& process);
