/*
 * Turns paints into SDL textures and keeps them from one picture to the next. `get` looks a label
 * or picture up by its paint; on a miss it has the painter rasterise it, mends the pixels in place
 * and uploads them. Video frames bypass the map and the budget and share one texture. `begin` has
 * to open each picture: it advances the counter that stamps every use, and it alone drops entries,
 * which is why references from `get` hold until then.
 */
#include "platform/texture_cache.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

/// The budget, in stages' worth of pixels.
constexpr float kStagesKept = 4;
constexpr std::uint32_t kAlpha = 0xFF000000;

std::size_t areaOf(Vec2 size) { return static_cast<std::size_t>(size.x * size.y); }

/// Cairo's pixels are premultiplied, and SDL's software renderer wants them straight.
std::uint32_t straight(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 0xFF) return pixel;
  // Divides by alpha, rounding to nearest: at alpha 128 a premultiplied 64 becomes (64 * 255 + 64)
  // / 128 = 128. The cap stops a channel larger than its alpha from spilling into the next one.
  const auto channel = [&](int shift) {
    return std::min(0xFFu, ((pixel >> shift & 0xFF) * 0xFF + alpha / 2) / alpha) << shift;
  };
  return (pixel & kAlpha) | channel(16) | channel(8) | channel(0);
}

/// Flat pictures come in long runs of one pixel, which is worked out once.
void straighten(std::span<std::uint32_t> pixels) {
  std::uint32_t given = 0;
  std::uint32_t result = 0;
  for (std::uint32_t& pixel : pixels) {
    if (pixel != given) result = straight(given = pixel);
    pixel = result;
  }
}

/// Clear pixels are black, and would darken the edge of whatever is stretched or turned: they take a neighbour's
/// colour.
void bleed(std::span<std::uint32_t> pixels, std::size_t width) {
  // The first pass looks along the rows and the second across them. A borrowed colour keeps alpha
  // 0, so it still counts as clear and travels just one pixel per pass.
  for (const std::size_t step : {std::size_t{1}, width}) {
    for (std::size_t i = step; i < pixels.size(); ++i) {
      std::uint32_t& before = pixels[i - step];
      std::uint32_t& here = pixels[i];
      const bool beforeIsClear = (before & kAlpha) == 0;
      if (beforeIsClear == ((here & kAlpha) == 0)) continue;
      beforeIsClear ? before = here& ~kAlpha : here = before & ~kAlpha;
    }
  }
}

bool fillsItsBox(std::span<const std::uint32_t> pixels, const Bitmap& bitmap) {
  const glm::ivec2 size = bitmap.size();
  // The box must leave a border of exactly one pixel. At 10 by 10 it runs from 1 to 9, and the
  // loop checks rows and columns 1 to 8.
  if (bitmap.box != Rect{{1, 1}, Vec2(size - 1)}) return false;
  for (int row = 1; row < size.y - 1; ++row) {
    const auto line = pixels.subspan(row * size.x + 1, size.x - 2);
    // The alpha is the top byte, so a pixel is opaque exactly when its number is at least
    // `kAlpha`.
    if (!std::ranges::all_of(line, [](std::uint32_t pixel) { return pixel >= kAlpha; })) return false;
  }
  return true;
}

}  // namespace

std::size_t TextureCache::PaintHash::operator()(const Paint& paint) const {
  const std::hash<std::string> hashText;
  if (const auto* label = std::get_if<LabelPaint>(&paint)) return hashText(label->text);
  const auto& picture = std::get<PicturePaint>(paint);
  // Fields left out of the hash cost only collisions, since the map still compares whole paints.
  return hashText(picture.sprite.name()) ^ std::hash<float>()(picture.size.x * 31 + picture.size.y + picture.color.g);
}

void TextureCache::begin(float pixelsPerUnit) {
  ++picture_;
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) {
    entries_.clear();
    pixelsKept_ = 0;
  }
  evict();
}

void TextureCache::evict() {
  // Only the width is multiplied: a stage of 1000 by 600 pixels allows 4000 * 600 = 2.4 million.
  const std::size_t budget = areaOf(kStageSize * pixelsPerUnit_ * Vec2{kStagesKept, 1});
  while (pixelsKept_ > budget) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
    // `begin` has already counted up: in picture 8, entries last used in 7 stay and those of 6 may
    // go. The budget can therefore be exceeded.
    if (oldest->second.lastUse + 1 >= picture_) return;  // All that is left was just on screen.
    pixelsKept_ -= areaOf(oldest->second.texture.size);
    entries_.erase(oldest);
  }
}

const Texture& TextureCache::get(const Paint& paint) {
  if (const auto* video = std::get_if<VideoPaint>(&paint)) return upload(*video);

  // A paint that fails keeps its empty entry, so it is not rasterised again while that entry
  // lasts. Its size of zero adds nothing to the budget.
  const auto [place, isNew] = entries_.try_emplace(paint);
  Entry& entry = place->second;
  entry.lastUse = picture_;
  if (!isNew) return entry.texture;

  const auto* label = std::get_if<LabelPaint>(&paint);
  const auto bitmap = label ? labels_.rasterise(*label, pixelsPerUnit_)
                            : pictures_.rasterise(std::get<PicturePaint>(paint), pixelsPerUnit_);
  if (bitmap && cairo_surface_status(bitmap->surface.get()) == CAIRO_STATUS_SUCCESS) entry.texture = upload(*bitmap);
  pixelsKept_ += areaOf(entry.texture.size);
  return entry.texture;
}

Texture TextureCache::upload(const Bitmap& bitmap) {
  cairo_surface_flush(bitmap.surface.get());
  const glm::ivec2 size = bitmap.size();
  // Rows are taken as packed, four bytes a pixel with no padding; `bleed` relies on this to find
  // the pixel one row up.
  const std::span pixels(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(bitmap.surface.get())),
                         areaOf(size));
  // Opacity is settled before the pixels change, because an opaque box has nothing to divide by
  // its alpha.
  Texture texture{nullptr, size, bitmap.box, fillsItsBox(pixels, bitmap)};
  if (!texture.opaque) straighten(pixels);
  bleed(pixels, size.x);
  texture.handle.reset(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
  SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.data(), cairo_image_surface_get_stride(bitmap.surface.get()));
  SDL_SetTextureScaleMode(texture.handle.get(), bitmap.box.size().x > 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

const Texture& TextureCache::upload(const VideoPaint& video) {
  const VideoFrame& frame = *video.frame;
  const Vec2 size{frame.width, frame.height};
  if (video_.size != size) {
    video_ = {nullptr, size, {{0, 0}, size}, true};
    video_.handle.reset(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height));
    SDL_SetTextureScaleMode(video_.handle.get(), SDL_ScaleModeLinear);
  }
  // Without planes the texture keeps its last picture. The planes must lie one after another, and
  // the pitch is that of the full-size first one.
  if (!frame.planes.empty()) SDL_UpdateTexture(video_.handle.get(), nullptr, frame.planes.data(), frame.width);
  return video_;
}
