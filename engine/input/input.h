#pragma once

#include <vector>

#include "engine/input/viewport.h"

enum class Key { Escape, Up, Down, Left, Right };

struct PointerEvent {
  enum class Kind { Down, Move, Up };

  Kind kind = Kind::Move;
  Vec2 pixel{0, 0};
  bool touch = false;
};

/// The one pointer, finger or mouse, and the keys, as they stand in this frame.
class Input {
 public:
  Viewport viewport;

  bool pointerWentDown() const { return wentDown_; }
  bool pointerWentUp() const { return wentUp_; }
  bool pointerHeld() const { return held_; }
  bool pointerIsTouch() const { return touch_; }
  /// The latest press landed on a button or a panel, so it is not meant for what lies under them.
  bool pressWasOnUi() const { return pressWasOnUi_; }

  /// In the window's pixels, with y upwards.
  Vec2 pointerPixel() const { return {pixel_.x, viewport.pixels.y - pixel_.y}; }
  Vec2 pointerOnStage() const { return viewport.toStage(pixel_); }
  Vec2 pointerInWorld() const;

  bool keyWentDown(Key key) const;

  void push(const PointerEvent& event) { queuedPointer_.push_back(event); }
  void push(Key key) { queuedKeys_.push_back(key); }
  /// Takes the queued events up to the first press or release. What came with it waits for the next frame, so a
  /// component that looks once a frame misses none.
  void beginFrame();

 private:
  friend class PointerRouter;

  std::vector<PointerEvent> queuedPointer_;
  std::vector<Key> queuedKeys_;
  std::vector<Key> keys_;
  Vec2 pixel_{-1, -1};
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool held_ = false;
  bool touch_ = false;
  bool pressWasOnUi_ = false;
};

Input& input();
