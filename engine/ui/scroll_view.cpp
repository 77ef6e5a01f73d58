/*
 * Moves the content with the finger and lets it glide on afterwards. onDrag() shifts it at once
 * and sums the frame's steps. onLateFrame() turns that sum into a velocity, spends it once the
 * finger is up, and clamps last so that it corrects drag and glide alike.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"

namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kRestingSpeed = 10;
/// How much of the finger's latest speed counts, so that one uneven frame does not decide the glide.
constexpr float kSpeedSmoothing = 0.3f;

}  // namespace

void ScrollView::onBeginDrag(const Drag& /*drag*/) {
  dragging_ = true;
  velocity = {0, 0};
}

void ScrollView::onDrag(const Drag& drag) {
  const Vec2 step = drag.delta / node().worldScale() * Vec2{horizontal, vertical};
  content->anchoredPosition += step;
  draggedThisFrame_ += step;
}

void ScrollView::onEndDrag(const Drag& /*drag*/) { dragging_ = false; }

void ScrollView::onLateFrame() {
  const float dt = gameClock().unscaledDelta;
  if (dragging_) {
    velocity += (draggedThisFrame_ / dt - velocity) * kSpeedSmoothing;
  } else if (inertia && length(velocity) > kRestingSpeed) {
    content->anchoredPosition += velocity * dt;
    // Raising to dt makes the loss independent of the frame rate: two frames of half a second
    // leave 5%, like one of a second.
    velocity *= std::pow(kSpeedLeftAfterASecond, dt);
  } else {
    velocity = {0, 0};
  }
  draggedThisFrame_ = {0, 0};
  if (clamped) clampContent();
}

void ScrollView::clampContent() {
  const Rect view = node().rect();
  const Rect inner{content->rect().min + content->localPosition(), content->rect().max + content->localPosition()};
  Vec2& place = content->anchoredPosition;
  // In a view from 0 to 100, content from -250 to 50 moves by min(50, 250) = 50. Content from -10
  // to 40 moves by min(60, 10) = 10: the left edge wins.
  if (horizontal) place.x += std::min(std::max(0.0f, view.max.x - inner.max.x), view.min.x - inner.min.x);
  if (vertical) place.y += std::max(std::min(0.0f, view.min.y - inner.min.y), view.max.y - inner.max.y);
}
