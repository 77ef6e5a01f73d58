#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/ui/sprite.h"

// What the engine hands the platform to draw. All lengths are stage units, measured from the top left.

/// A picture or, without a sprite, a rounded box.
struct PicturePaint {
  Vec2 size{0, 0};
  Sprite sprite{};
  Color color{};
  std::optional<Color> bottomColor{};
  float radius = 0;
  float lip = 0;
  Color lipColor{};
  float outline = 0;
  Color outlineColor{};
  float slice = 0;  ///< The border that is not stretched, in the sprite's own units.
  float sliceOnStage = 0;
  bool keepAspect = true;

  bool operator==(const PicturePaint&) const = default;
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct LabelPaint {
  Vec2 size{0, 0};
  std::string text{};
  std::string font{};  ///< Empty for the usual faces.
  std::string language{};
  Color color{};
  float fontSize = 0;
  float minFontSize = 0;  ///< The text shrinks as far as this to fit.
  float lineHeight = 1.2f;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float outline = 0;
  Color outlineColor{};
  bool rightToLeft = false;  ///< Paragraphs without letters read from right to left.

  bool operator==(const LabelPaint&) const = default;
};

/// One decoded picture of a video: the Y, U and V planes of 4:2:0, one after another.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> planes;
  int serial = 0;  ///< Changes whenever the picture does.
};

struct VideoPaint {
  Vec2 size{0, 0};
  std::shared_ptr<const VideoFrame> frame;
  int serial = 0;

  bool operator==(const VideoPaint&) const = default;
};

/// What is rasterised once and then kept.
using Paint = std::variant<PicturePaint, LabelPaint, VideoPaint>;

inline constexpr Rect kWholePaint{{0, 0}, {1, 1}};
inline constexpr Rect kStageRect{{0, 0}, kStageSize};

struct DrawItem {
  Paint paint;
  Vec2 centre{0, 0};
  Vec2 stretch{1, 1};  ///< Negative where mirrored.
  float angle = 0;     ///< Counter-clockwise.
  float alpha = 1;
  Rect part = kWholePaint;  ///< The share of the paint that shows.
  Rect clip = kStageRect;

  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  Color background;
  std::vector<DrawItem> items;

  bool operator==(const DrawList&) const = default;
};
