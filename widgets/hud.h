#pragma once

#include "widgets/labels.h"

namespace widgets {

/// A value on a dark pill in the HUD row, under its caption if it has one. Slots count from the right; three fit.
/// Returns the value's label, whose parent is the pill.
Text& pill(Node& parent, std::string name, const Caption& caption, const std::string& value, int slot);

/// A screen's title, between the HUD's two round buttons.
Text& title(Node& parent, const Caption& caption, Color color = theme::kWhite);

struct Counter {
  Node& overlay;     ///< Inactive until the game shows it.
  Node& lastNumber;  ///< Its image is disabled when the count is over.
};

/// "StartingCounter": pulses 3, 2, 1 in time with the counter's sounds. One that nobody watches hides itself.
Counter startCounter(Node& parent, bool hidesItself = false);

}  // namespace widgets
