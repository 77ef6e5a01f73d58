/*
 * Puts together the controls that can be tapped: a face from the shapes, a label or glyph on it,
 * then the component that takes the tap. A `Sink` beside that component reads its pressed state at
 * each late frame and changes only the node's draw scale, so the layout stays as it is.
 */
#include "widgets/buttons.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "widgets/shapes.h"

namespace widgets {
namespace {

constexpr float kLip = 12;
constexpr float kRoundLip = 6;

/// Shrinks a pressed button by about the same few units whatever its size.
class Sink : public Component {
  static constexpr float kDepth = 16;
  static constexpr float kSmallestScale = 0.9f;
  static constexpr float kScalePerSecond = 1.5f;

  void onLateFrame() override {
    const Vec2 size = node().size();
    // The longest side loses about 16 units, but the scale never goes under 0.9: a side of 740
    // gives 0.978, and a side of 100 would give 0.84 and gets 0.9. `kDepth` among the sizes also
    // prevents a division by zero.
    const float sunk = std::max(kSmallestScale, 1 - kDepth / std::max({size.x, size.y, kDepth}));
    float& scale = node().drawScale;
    // The press shows at once and the release eases back, from 0.9 to 1 in about 0.07 seconds.
    // Unscaled time lets it do so while the game's time stands still.
    scale = node().get<Button>().pressed() ? sunk : std::min(1.0f, scale + kScalePerSecond * gameClock().unscaledDelta);
  }

  // A button switched off while pressed gets no more late frames, and would otherwise come back
  // shrunken.
  void onDisable() override { node().drawScale = 1; }
};

}  // namespace

Button& tappable(Node& node) {
  auto& made = node.add<Button>();
  node.add<Sink>();
  return made;
}

Collider& tapCollider(Node& node) {
  auto& collider = node.add<Collider>();
  collider.takesTaps = true;
  collider.meets = Collider::kNoLayer;
  return collider;
}

Button& button(Node& parent, std::string name, const Caption& caption, Vec2 at, Vec2 size, Color color,
               float fontSize) {
  Image& face = box(parent, std::move(name), at, size, color, std::min(theme::kButtonRadius, size.y / 3));
  face.lip = kLip;
  face.lipColor = color.darker(0.25f);
  // The label is raised by half the lip, to sit in the middle of the face that is left above it.
  label(face.node(), "Label", caption, {0, kLip / 2}, size - Vec2{44, kLip + 12}, fontSize, theme::textOn(color));
  return tappable(face.node());
}

Button& roundButton(Node& parent, std::string name, const std::string& glyph, Vec2 at, float diameter) {
  // The card is taller by the lip and lower by half of it, so the disc above the lip stays centred
  // on `at`. For a diameter of 100 it reaches from 56 below to 50 above.
  Image& face = card(parent, std::move(name), at - Vec2{0, kRoundLip / 2}, {diameter, diameter + kRoundLip},
                     theme::kPaper, diameter / 2);
  face.lip = kRoundLip;
  icon(face.node(), glyph, {0, kRoundLip / 2}, diameter * 0.58f, theme::kInk);
  return tappable(face.node());
}

YesNo yesNoButtons(Node& parent, const Caption& no, const Caption& yes) {
  constexpr float kGap = 48;
  constexpr Vec2 kSize{(theme::kContentWidth - kGap) / 2, theme::kAnswerHeight};
  // The pair and its gap fill the content width exactly. If that were 1000, each button would be
  // 476 wide with its centre 262 from the middle, which leaves 24 on either side of it.
  constexpr float kX = (kSize.x + kGap) / 2;
  return {button(parent, "btnNo", no, {-kX, theme::kAnswerY}, kSize, theme::kWrong, theme::kHeadingSize),
          button(parent, "btnYes", yes, {kX, theme::kAnswerY}, kSize, theme::kBlue, theme::kHeadingSize)};
}

Toggle& toggle(Node& parent, std::string name, const Caption& caption, Vec2 at, float width, Color textColor) {
  constexpr float kBox = 76;
  constexpr float kGap = 28;
  Node& row = group(parent, std::move(name), at, {width, theme::kTapSize});
  // The box touches the row's left edge and the label takes the rest. In a row 600 wide, the box
  // spans -300 to -224 and the label -196 to 300.
  Image& frame = box(row, "Box", {(kBox - width) / 2, 0}, Vec2(kBox), theme::kPaper, 20);
  frame.outline = 6;
  frame.outlineColor = theme::kSoftInk;
  label(row, "Label", caption, {(kBox + kGap) / 2, 0}, {width - kBox - kGap, theme::kTapSize}, theme::kBodySize,
        textColor)
      .align = Align::Left;
  followReadingDirection(row);

  auto& made = row.add<Toggle>();
  row.add<Sink>();
  made.checkMark = icon(frame.node(), "tick", {0, 0}, 60, theme::kRight).node();
  made.setOn(false);
  return made;
}

}  // namespace widgets
