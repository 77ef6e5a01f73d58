#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <unordered_map>

#include "platform/label_painter.h"
#include "platform/picture_painter.h"

/// A paint on the renderer's side.
struct Texture {
  Owned<SDL_Texture, SDL_DestroyTexture> handle;  ///< Null for a picture that failed.
  Vec2 size{0, 0};
  Rect box;  ///< The paint's box, in the texture's pixels.
  bool opaque = false;
};

/// Rasterises each paint once at its size on screen, and keeps the latest ones within a budget of memory.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& renderer, PicturePainter& pictures, LabelPainter& labels)
      : renderer_(renderer), pictures_(pictures), labels_(labels) {}

  /// Starts a picture. A new scale makes all that is kept useless.
  void begin(float pixelsPerUnit);
  /// Good until the next `begin`.
  const Texture& get(const Paint& paint);

 private:
  struct Entry {
    Texture texture;
    std::uint64_t lastUse = 0;
  };
  struct PaintHash {
    std::size_t operator()(const Paint& paint) const;
  };

  Texture upload(const Bitmap& bitmap);
  const Texture& upload(const VideoPaint& video);
  void evict();

  SDL_Renderer& renderer_;
  PicturePainter& pictures_;
  LabelPainter& labels_;
  std::unordered_map<Paint, Entry, PaintHash> entries_;
  Texture video_;
  float pixelsPerUnit_ = 0;
  std::size_t pixelsKept_ = 0;
  std::uint64_t picture_ = 0;
};
