/*
 * Turns queued pointer and key events into the state of one frame. Keys are taken all at once,
 * pointer events only as far as the first press or release.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/scene/camera.h"

Vec2 Input::pointerInWorld() const { return Camera::stageToWorld(pointerOnStage()); }

bool Input::keyWentDown(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

void Input::beginFrame() {
  keys_ = std::exchange(queuedKeys_, {});
  wentDown_ = wentUp_ = false;
  auto event = queuedPointer_.begin();
  for (; event != queuedPointer_.end() && !wentDown_ && !wentUp_; ++event) {
    pixel_ = event->pixel;
    touch_ = event->touch;
    wentDown_ = event->kind == PointerEvent::Kind::Down;
    // A release with no press before it is consumed unreported.
    wentUp_ = event->kind == PointerEvent::Kind::Up && held_;
  }
  queuedPointer_.erase(queuedPointer_.begin(), event);
  held_ = wentDown_ || (held_ && !wentUp_);
}
