#pragma once

#include "engine/engine.h"

// The things that the café is furnished with.
namespace cup_filler {

inline constexpr Vec2 kMachineSize{280, 440};

/// One of the café's pictures, at the size it was drawn for.
Image& prop(Node& parent, std::string name, const std::string& art, Vec2 at);
Sprite spriteOf(std::string ingredient);

/// A machine with its button. Returns the slot for its cup.
Node& buildMachine(Node& parent, std::string name, Vec2 at, float scale);
Node& buildCup(Node& slot);
Node& buildNote(Node& slot);
Node& buildWasteMark(Node& parent);
Clip noteExit();

}  // namespace cup_filler
