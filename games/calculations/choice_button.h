#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace calculations {

/// A choice button shows its choice in its first child.
inline Text& choiceOf(const Node& button) { return button.child(0).get<Text>(); }

/// What the button that was just pressed says.
inline std::string pressedChoice() { return choiceOf(*currentSelection()).text; }

}  // namespace calculations
