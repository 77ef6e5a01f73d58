#include "engine/scene/camera.h"

#include "engine/scene/node.h"

namespace {

constexpr Vec2 kFlipY{1, -1};

/// While a scene is being built its camera is not yet the main one; it stands beside the canvas or a node above it.
float heightNear(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    for (const Node* beside : above->children()) {
      if (const auto* camera = beside->tryGet<Camera>()) return camera->height;
    }
  }
  return Camera::worldHeight();
}

}  // namespace

Vec2 Camera::stageToWorld(Vec2 point) { return (point - kStageSize / 2.0f) * kFlipY * (worldHeight() / kStageHeight); }

Vec2 Camera::worldToStage(Vec2 point) { return point * kFlipY * (kStageHeight / worldHeight()) + kStageSize / 2.0f; }

void Canvas::onAdded() {
  node().setsResolution = true;
  fit(heightNear(node()));
}

void Canvas::fit(float worldHeight) {
  node().sizeDelta = kStageSize * (unitsHigh_ / kStageHeight);
  node().scale = Vec2(worldHeight / unitsHigh_);
}
