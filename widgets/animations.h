#pragma once

#include "engine/animation/animator.h"

/// Stock clips. Each makes a `Controller` by itself.
namespace animations {

/// Grows from nothing, a little too far, and settles.
Clip popIn(float seconds = 0.25f);
/// Swells once and comes back.
Clip pulse(float seconds = 0.3f, float peak = 1.2f);
Clip fadeIn(float seconds = 0.2f);
Clip fadeOut(float seconds = 0.2f);
/// Rocks from side to side: "no".
Clip shake(float seconds = 0.35f);
/// Turns a card over: the child `from` shows until the card is edge-on, the child `to` after that.
/// A button names a child as the part that `turns`, so that it can be tapped while it is edge-on.
Clip flip(const std::string& from, const std::string& to, float seconds = 0.24f, const std::string& turns = "");

}  // namespace animations

namespace widgets {

/// Makes a label's node pulse whenever its text changes, so that a new value or question is noticed.
void pulseOnChange(Node& labelNode, float peak = 1.15f);

}  // namespace widgets
