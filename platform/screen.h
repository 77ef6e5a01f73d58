#pragma once

#include "engine/input/viewport.h"
#include "platform/texture_cache.h"

/// Draws draw lists with an SDL renderer: the window's, or the headless host's.
class Screen {
 public:
  Screen(SDL_Renderer& renderer, PicturePainter& pictures, LabelPainter& labels)
      : renderer_(renderer), cache_(renderer, pictures, labels) {}

  /// Draws nothing, and says so, when the list and the window are what they were.
  bool draw(DrawList list, const Viewport& viewport);
  /// The window has lost its picture.
  void invalidate() { shown_.reset(); }

 private:
  void draw(const DrawItem& item, const Viewport& viewport);
  void setColor(Color color);

  SDL_Renderer& renderer_;
  TextureCache cache_;
  std::optional<DrawList> shown_;
  Vec2 shownPixels_{0, 0};
};
