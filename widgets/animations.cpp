/*
 * Builds short clips whose key times are fractions of the length asked for, so that a clip keeps
 * its shape at any speed. It also has a component that compares a label's text with the last one
 * at each late frame, and starts the pulse through the animator on the same node.
 */
#include "widgets/animations.h"

#include <optional>

#include "engine/ui/text.h"

namespace animations {

Clip popIn(float seconds) { return Clip("popIn").scale({{0, 0}, {seconds * 0.6f, 1.12f, Ease::Out}, {seconds, 1}}); }

Clip pulse(float seconds, float peak) {
  return Clip("pulse").scale({{0, 1}, {seconds * 0.35f, peak, Ease::Out}, {seconds, 1}});
}

Clip fadeIn(float seconds) { return Clip("fadeIn").alpha({{0, 0}, {seconds, 1}}); }

Clip fadeOut(float seconds) { return Clip("fadeOut").alpha({{0, 1}, {seconds, 0}}); }

Clip shake(float seconds) {
  return Clip("shake").angle({{0, 0}, {seconds * 0.2f, 6}, {seconds * 0.5f, -6}, {seconds * 0.8f, 3}, {seconds, 0}});
}

Clip flip(const std::string& from, const std::string& to, float seconds, const std::string& turns) {
  // At this moment the turning part has no width, so swapping the children cannot be seen: 0.12
  // for a flip of 0.24 seconds.
  const float edgeOn = seconds / 2;
  return Clip("flip")
      .on(turns)
      .scaleX({{0, 1}, {edgeOn, 0, Ease::In}, {seconds, 1, Ease::Out}})
      .on(from)
      .active({{0, true}, {edgeOn, false}})
      .on(to)
      .active({{0, false}, {edgeOn, true}});
}

}  // namespace animations

namespace widgets {
namespace {

class PulseOnChange : public Component {
  void onLateFrame() override {
    const std::string& text = node().get<Text>().text;
    // `shown_` is empty until the first late frame, so the text a label starts with does not
    // pulse.
    if (shown_ && shown_ != text) node().get<Animator>().play("pulse");
    shown_ = text;
  }

  std::optional<std::string> shown_;
};

}  // namespace

void pulseOnChange(Node& labelNode, float peak) {
  labelNode.add<PulseOnChange>();
  // The clip is played by name, so "pulse" here and in `PulseOnChange` must stay the same.
  labelNode.add<Animator>(Controller({Clip("rest"), animations::pulse(0.2f, peak)}, {}));
}

}  // namespace widgets
