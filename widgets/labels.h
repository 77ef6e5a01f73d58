#pragma once

#include <string>

#include "engine/ui/text.h"
#include "localization/texts.h"
#include "widgets/theme.h"

namespace widgets {

/// What a label says: a text of the table (`&Texts::Yes`), which follows the language, or a fixed one.
struct Caption {
  Caption(TextKey tableKey) : key(tableKey) {}
  Caption(std::string fixedText) : fixed(std::move(fixedText)) {}
  Caption(const char* fixedText = "") : fixed(fixedText) {}

  /// A how-to-play step without its number.
  static Caption step(TextKey tableKey);

  bool empty() const { return !key && fixed.empty(); }

  TextKey key = nullptr;
  std::string fixed;
  bool dropsStepNumber = false;
};

Text& label(Node& parent, std::string name, const Caption& caption, Vec2 at, Vec2 size,
            float fontSize = theme::kBodySize, Color color = theme::kInk);

/// A game's question or instruction, white on a dark plate that can be read on any backdrop. Up to two lines.
/// Returns the plate; the label is its first child.
Node& prompt(Node& parent, const Caption& caption, float y = theme::kHudBottom - 90);

/// For a row or a label that is laid out from left to right: in a language that reads the other way, its children
/// change sides, and so do its labels' texts; their lines of figures and marks alone read from right to left too.
void followReadingDirection(Node& node);

}  // namespace widgets
