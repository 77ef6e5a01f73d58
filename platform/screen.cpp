/*
 * Puts a draw list on an SDL renderer, one textured rectangle per item, in list order. Each item's
 * texture comes from the cache, is cut to the part that shows, and is then placed on whole pixels.
 * The last list and window size are kept, so an unchanged picture costs one comparison.
 */
#include "platform/screen.h"

#include <cmath>
#include <glm/common.hpp>

namespace {

/// A stretch this close to 1 is drawn pixel for pixel.
constexpr float kSamePixels = 1.01f;

Uint8 byteOf(float channel) { return static_cast<Uint8>(std::lround(glm::clamp(channel, 0.0f, 1.0f) * 0xFF)); }

// Rounds the edges, not the size, so that neighbours sharing an edge at 10.4 both put it at 10,
// without gap or overlap.
SDL_Rect toSdl(const Rect& rect) {
  const glm::ivec2 min = glm::floor(rect.min + 0.5f);
  const glm::ivec2 max = glm::floor(rect.max + 0.5f);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect fromSdl(const SDL_Rect& rect) { return {{rect.x, rect.y}, {rect.x + rect.w, rect.y + rect.h}}; }

Vec2 sizeOf(const Paint& paint) {
  return std::visit([](const auto& any) { return any.size; }, paint);
}

/// The pixels of the texture that show: a cut side ends at the cut, the others keep their overhang.
Rect shownPixels(const Texture& texture, const Rect& part, bool withRim) {
  const Rect all = withRim ? Rect{{0, 0}, texture.size} : texture.box;
  const Rect cut{texture.box.min + part.min * texture.box.size(), texture.box.min + part.max * texture.box.size()};
  return {glm::mix(all.min, cut.min, glm::greaterThan(part.min, Vec2(0))),
          glm::mix(all.max, cut.max, glm::lessThan(part.max, Vec2(1)))};
}

}  // namespace

void Screen::setColor(Color color) {
  SDL_SetRenderDrawColor(&renderer_, byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a));
}

bool Screen::draw(DrawList list, const Viewport& viewport) {
  if (shown_ == list && shownPixels_ == viewport.pixels) return false;
  cache_.begin(viewport.scale());
  SDL_RenderSetClipRect(&renderer_, nullptr);
  setColor(list.background);
  SDL_RenderClear(&renderer_);
  for (const DrawItem& item : list.items) draw(item, viewport);
  shown_ = std::move(list);
  shownPixels_ = viewport.pixels;
  return true;
}

void Screen::draw(const DrawItem& item, const Viewport& viewport) {
  const SDL_Rect clip = toSdl({viewport.toPixels(item.clip.min), viewport.toPixels(item.clip.max)});
  const Texture& texture = cache_.get(item.paint);
  if (!texture.handle || SDL_RectEmpty(&clip)) return;

  const bool turned = std::abs(item.angle) > 0.01f;
  const bool solid = texture.opaque && !turned;
  // An opaque, upright texture is drawn without its clear rim, which would otherwise be copied as
  // it is when blending is off.
  const SDL_Rect source = toSdl(shownPixels(texture, item.part, !solid));
  if (SDL_RectEmpty(&source)) return;

  const Vec2 wanted = sizeOf(item.paint) * item.stretch * viewport.scale();
  // The difference is measured in pixels: a texture 100 wide that is wanted at 100.6 is copied at
  // 100 and stays sharp. The sign of the stretch is kept, as a negative one mirrors.
  const bool unscaled = length(glm::abs(wanted) - texture.box.size()) < kSamePixels;
  const Vec2 scale = unscaled ? glm::sign(wanted) : wanted / texture.box.size();
  // A cut moves the middle of what is left. Without the left half of a 100-pixel box it lies 25
  // pixels to the right at scale 1, and this offset turns with the item.
  const Vec2 shift = (fromSdl(source).centre() - texture.box.centre()) * scale;
  const Vec2 size = glm::round(fromSdl(source).size() * glm::abs(scale));
  // Whole pixels keep the copy sharp. The extra 0.001 lifts a value a hair below one half, so
  // float error does not shift the item by a pixel.
  const Vec2 corner = glm::floor(viewport.toPixels(item.centre) + rotated(shift, -item.angle) - size / 2.0f + 0.501f);
  const SDL_Rect target = toSdl({corner, corner + size});
  if (SDL_RectEmpty(&target)) return;

  SDL_Texture* handle = texture.handle.get();
  SDL_RenderSetClipRect(&renderer_, &clip);
  SDL_SetTextureBlendMode(handle, solid && item.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(handle, byteOf(item.alpha));
  // SDL turns clockwise, so a positive item angle turns the other way. The null centre means the
  // middle of the target.
  SDL_RenderCopyEx(&renderer_, handle, &source, &target, turned ? -item.angle : 0, nullptr,
                   scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}
