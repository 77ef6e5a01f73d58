/*
 * Works out a collider's shape in its node's own units, registers it with physics while it is
 * enabled, and finds the topmost one at a world point through the stage's placements, not through
 * Box2D.
 */
#include "engine/physics/collider.h"

#include "engine/app.h"
#include "engine/scene/camera.h"
#include "engine/ui/stage.h"

Rect Collider::bounds() const {
  if (radius > 0) return Rect::around(offset, Vec2(2 * radius));
  if (size != Vec2{0, 0}) return Rect::around(offset, size);
  return Rect::around(node().rect().centre() + offset, node().size());
}

bool Collider::contains(Vec2 local) const {
  return radius > 0 ? distance(local, offset) <= radius : bounds().contains(local);
}

void Collider::onEnable() { app().physics.add(*this); }

void Collider::onDisable() { app().physics.remove(*this); }

Ref<Collider> colliderAt(Vec2 point) {
  Ref<Collider> topmost;
  for (const Placement& placement : placeOnStage()) {
    auto* collider = dynamic_cast<Collider*>(placement.component);
    if (!collider) continue;
    const auto local = placement.toStage.undo(Camera::worldToStage(point));
    // Later hits overwrite earlier ones, so the last placement that holds the point wins.
    if (local && collider->contains(*local)) topmost = collider;
  }
  return topmost;
}
