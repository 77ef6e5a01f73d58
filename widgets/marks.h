#pragma once

#include "engine/ui/image.h"

namespace widgets {

enum class Mark { Right, Wrong, Missed };

/// What tells the passing marks from all else, so that a round's end can sweep them away.
inline constexpr const char* kPopupTag = "Popup";

/// A tick, a cross or a dash that pops up whenever it is shown, and stays.
Node& mark(Node& parent, std::string name, Mark kind, Vec2 at, float size);

/// A mark that pops, fades and removes itself. It is drawn `offset` away from its node, so that a game can put the node
/// where its rules say and the mark still hides no question.
Template popup(Mark kind, Vec2 offset = {0, 0}, float size = 160);

}  // namespace widgets
