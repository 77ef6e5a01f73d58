/*
 * Builds the values and title of the HUD row, and the counter that runs before play. The counter's
 * discs and its clip are made apart and meet only through `numberName` and `kCounterNumbers`, so
 * both must change together. The clip scales one disc after another, then disables the last one's
 * image as the sign that the count is over.
 */
#include "widgets/hud.h"

#include "engine/animation/animator.h"
#include "widgets/shapes.h"

namespace widgets {
namespace {

constexpr Vec2 kPillSize{256, theme::kTapSize};
constexpr float kPillGap = 20;

constexpr int kCounterNumbers = 3;
constexpr float kFirstBeat = 0.2f;
constexpr float kBeat = 0.67f;
// This is 0.2 + 1.34 + 0.5 = 2.04 seconds: half a second after the last beat.
constexpr float kCountOver = kFirstBeat + 2 * kBeat + 0.5f;

std::string numberName(int place) { return "Number" + std::to_string(place + 1); }

Clip counting(bool hidesItself) {
  Clip clip("count");
  for (int place = 0; place < kCounterNumbers; ++place) {
    const float beat = kFirstBeat + kBeat * static_cast<float>(place);
    // A number is gone just as the next begins to grow, 0.08 before its beat: the first ends at
    // 0.79, the second at 1.46. The last would end at 2.13 and is cut to 2.04, so that it has
    // shrunk away when the count is over.
    const float end = std::min(beat + kBeat - 0.08f, kCountOver);
    clip.on(numberName(place))
        .scale({{beat - 0.08f, 0},
                {beat + 0.06f, 1.15f, Ease::Out},
                {beat + 0.2f, 1},
                {end - 0.1f, 1},
                {end, 0, Ease::In}});
  }
  // The clip still points at the last number after the loop, so this call must come before the
  // next `on`.
  clip.call(kCountOver, [](Node& last) { last.get<Image>().setEnabled(false); });
  if (hidesItself) clip.on("").call(kCountOver, [](Node& overlay) { overlay.setActive(false); });
  return clip;
}

}  // namespace

Text& pill(Node& parent, std::string name, const Caption& caption, const std::string& value, int slot) {
  // Slot 0 ends at the right edge, and each further slot lies 276 to the left.
  const float x = theme::kRightEdge - kPillSize.x / 2 - static_cast<float>(slot) * (kPillSize.x + kPillGap);
  Node& plate = box(parent, name + "Pill", {x, theme::kHudY}, kPillSize, theme::kPlate, 48).node();
  // A value without a caption takes the middle of the pill in larger type; otherwise it moves up
  // 20 to make room.
  if (caption.empty()) return label(plate, std::move(name), value, {0, 0}, kPillSize - 24.0f, 64, theme::kWhite);
  Text& text = label(plate, std::move(name), value, {0, -20}, {kPillSize.x - 44, 72}, 58, theme::kWhite);
  label(plate, "Caption", caption, {0, 36}, {kPillSize.x - 12, 40}, theme::kSmallSize, theme::kWhite);
  return text;
}

Text& title(Node& parent, const Caption& caption, Color color) {
  constexpr Vec2 kSize{theme::kContentWidth - 2 * theme::kTapSize - 48, 160};
  return label(parent, "Title", caption, {0, theme::kHudY}, kSize, theme::kHeadingSize, color);
}

Counter startCounter(Node& parent, bool hidesItself) {
  constexpr float kDiameter = 380;
  Node& overlay = group(parent, "StartingCounter");
  overlay.sortingOrder = theme::kHudOrder;
  overlay.setActive(false);
  for (int place = 0; place < kCounterNumbers; ++place) {
    Image& face = disc(overlay, numberName(place), {0, 0}, kDiameter, theme::kInk);
    face.outline = 16;
    face.outlineColor = theme::kPaper;
    // The earliest key comes at 0.12 seconds, so the discs start at no size and stay unseen until
    // their turn.
    face.node().scale = {0, 0};
    label(face.node(), "Label", std::to_string(kCounterNumbers - place), {0, 0}, Vec2(kDiameter), 240, theme::kWhite);
  }
  overlay.add<Animator>(counting(hidesItself));
  // The last number is found by its place, so the discs must remain the overlay's first children,
  // in order.
  return {overlay, overlay.child(kCounterNumbers - 1)};
}

}  // namespace widgets
