#include "engine/ui/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/scene/camera.h"

namespace {

/// How far a picture is stretched before it is rasterised at the next whole multiple of its size.
constexpr float kStretchAllowance = 0.35f;
constexpr float kMaxMagnification = 4;
/// Outlines and tall letters reach a little beyond their rectangle.
constexpr float kOverhang = 32;
constexpr float kSliver = 0.01f;

void place(const Node& node, Placement here, const glm::mat2& worldToStage, std::vector<Placement>& placements) {
  Affine local = node.localToParent();
  here.toStage = here.toStage * local;
  local.axes *= node.drawScale;
  here.toDrawn = here.toDrawn * local;
  here.toDrawn.origin += worldToStage * node.drawOffset;
  here.alpha *= std::clamp(node.alpha, 0.0f, 1.0f);
  here.order = node.sortingOrder.value_or(here.order);
  // Rounded, so that a canvas unit is exactly one stage unit and a label's fit does not hang on the camera.
  if (node.setsResolution) here.unit = std::round(length(here.toStage.axes[1]) * 4096) / 4096;

  for (const auto& component : node.components()) {
    here.component = component->running() ? dynamic_cast<StageComponent*>(component.get()) : nullptr;
    if (here.component) placements.push_back(here);
  }
  if (node.clipsChildren) here.clip = here.clip.overlap(here.toDrawn.boxAround(node.rect()));
  for (int i = 0; i < node.childCount(); ++i) {
    if (node.child(i).activeInTree()) place(node.child(i), here, worldToStage, placements);
  }
}

}  // namespace

bool Placement::takesTapAt(Vec2 point) const {
  if (!component->stopsTaps() || !clip.contains(point)) return false;
  const auto local = toStage.undo(point);
  return local && component->contains(*local);
}

std::vector<Placement> placeOnStage() {
  const float unit = kStageHeight / Camera::worldHeight();
  const Affine world{{unit, 0, 0, -unit}, kStageSize / 2.0f};
  std::vector<Placement> placements;
  place(app().tree.root(), {.toStage = world, .toDrawn = world, .unit = unit}, world.axes, placements);
  std::ranges::stable_sort(placements, {}, &Placement::order);
  return placements;
}

std::optional<DrawItem> drawItemOf(const Placement& placement) {
  const Rect bounds = placement.component->bounds();
  const Rect box = placement.toDrawn.boxAround(bounds);
  const Rect reach{box.min - kOverhang, box.max + kOverhang};
  const glm::mat2& axes = placement.toDrawn.axes;
  const float handedness = glm::determinant(axes);
  if (placement.alpha <= 0 || handedness == 0 || box.empty() || reach.overlap(placement.clip).empty()) {
    return std::nullopt;
  }

  // The stage's y axis points down, so an unmirrored node has a negative determinant.
  const Vec2 scale = Vec2{length(axes[0]) * (handedness < 0 ? 1 : -1), length(axes[1])} / placement.unit;
  const float magnification =
      std::clamp(std::ceil(std::max(std::abs(scale.x), scale.y) - kStretchAllowance), 1.0f, kMaxMagnification);
  auto paint = placement.component->paint(placement.unit * magnification);
  if (!paint) return std::nullopt;
  // A carousel's next page touches the stage's edge, and is not worth rasterising for that.
  const auto* picture = std::get_if<PicturePaint>(&*paint);
  if (picture && picture->outline == 0 && box.overlap(placement.clip).size().x < kSliver) return std::nullopt;
  return DrawItem{.paint = std::move(*paint),
                  .centre = box.centre(),
                  .stretch = scale / magnification,
                  .angle = angleOf({-axes[1].y, -axes[1].x}),
                  .alpha = placement.alpha,
                  .part = placement.component->shownPart(),
                  .clip = placement.clip};
}

StageComponent* tapTargetAt(const std::vector<Placement>& placements, Vec2 point) {
  const auto hit = std::find_if(placements.rbegin(), placements.rend(),
                                [&](const Placement& placement) { return placement.takesTapAt(point); });
  return hit == placements.rend() ? nullptr : hit->component;
}
