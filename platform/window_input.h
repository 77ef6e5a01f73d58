#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/input/input.h"

/// Makes one pointer of SDL's mouse and fingers: the first finger down is it, and no touch is also a click.
class WindowInput {
 public:
  /// On a high-density display the mouse moves in points, which are larger than pixels.
  void resize(Vec2 pixels, Vec2 points);

  std::optional<PointerEvent> pointerOf(const SDL_Event& event);
  static std::optional<Key> keyOf(const SDL_Event& event);

 private:
  std::optional<PointerEvent> fromFinger(const SDL_TouchFingerEvent& finger);
  std::optional<PointerEvent> fromMouse(PointerEvent::Kind kind, Uint32 mouse, Vec2 point) const;

  Vec2 pixels_{1, 1};
  Vec2 pixelsPerPoint_{1, 1};
  std::optional<SDL_FingerID> finger_;
};
