#pragma once

#include "games/frame/scene.h"
#include "games/memory/memory_round_frame.h"

/// The layers of a Memory game's scene, back to front, in stage units.
struct MemoryScene {
  Node& canvas;
  Node& table;  ///< In the canvas. Fades in at every load, and out when the game clears it.
  Node& hud;

  /// A wide pill for a whole line, as "TRIAL 3 / 12". Slots count from the right; two fit.
  Text& linePill(std::string name, int slot) const;
  /// A gold plate that covers the prompt while it is active, which at first it is not. Returns its label.
  Text& notice(std::string name, const widgets::Caption& caption = "") const;
};

/// Builds all that the frame needs under `root` and hands it to the game: camera, backdrop, counter, pause and result.
MemoryScene buildMemoryRound(Node& root, MemoryRoundFrame& game, const widgets::Backdrop& backdrop,
                             const Button::Action& restart);

/// A mark that stays on whatever it is made a child of, `offset` from its middle.
Template lastingMark(widgets::Mark kind, float size, Vec2 offset = {0, 0});

/// The state that a `LightChase` plays: the child "Light" flashes.
Clip chaseFlash(int lights, float lapSeconds);
