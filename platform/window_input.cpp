/*
 * Translates SDL's events into the game's pointer events and keys. Positions are scaled to pixels
 * with the sizes from the last `resize`, which must therefore follow every change of the window.
 * Finger and mouse share `finger_`: while one finger is followed, other fingers and the mouse are
 * ignored.
 */
#include "platform/window_input.h"

using Kind = PointerEvent::Kind;

void WindowInput::resize(Vec2 pixels, Vec2 points) {
  pixels_ = pixels;
  // With 1600 pixels to 800 points the factor is 2, and a mouse at 100 lands on 200. `points` must
  // not be zero.
  pixelsPerPoint_ = pixels / points;
}

std::optional<PointerEvent> WindowInput::pointerOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return fromFinger(event.tfinger);
    case SDL_MOUSEMOTION:
      return fromMouse(Kind::Move, event.motion.which, {event.motion.x, event.motion.y});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return fromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.which,
                       {event.button.x, event.button.y});
    default:
      return std::nullopt;
  }
}

std::optional<PointerEvent> WindowInput::fromFinger(const SDL_TouchFingerEvent& finger) {
  // SDL can report a mouse as a touch and a touch as a mouse. Both echoes are dropped, this one
  // here and the other in `fromMouse`, or one press would arrive twice.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  if (finger.type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
  // An empty `finger_` equals no id, so a second finger still down after the first lifts stays
  // ignored until it is put down anew.
  if (finger_ != finger.fingerId) return std::nullopt;
  if (finger.type == SDL_FINGERUP) finger_.reset();
  const Kind kind = finger.type == SDL_FINGERDOWN ? Kind::Down : finger.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
  // SDL gives fingers as shares of the window: 0.5 across 1600 pixels is 800.
  return PointerEvent{kind, Vec2{finger.x, finger.y} * pixels_, true};
}

std::optional<PointerEvent> WindowInput::fromMouse(Kind kind, Uint32 mouse, Vec2 point) const {
  if (mouse == SDL_TOUCH_MOUSEID || finger_) return std::nullopt;
  return PointerEvent{kind, point * pixelsPerPoint_, false};
}

std::optional<Key> WindowInput::keyOf(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return std::nullopt;
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    default:
      return std::nullopt;
  }
}
