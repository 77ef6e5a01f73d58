#pragma once

#include <cstdint>

#include "engine/ui/stage_component.h"

class b2Body;

/// Gives its node a shape that meets other colliders and can be tapped. Lengths are in the node's own units.
/// Without a `RigidBody` beside it, it goes where its node goes and nothing pushes it.
class Collider : public StageComponent {
 public:
  using Layers = std::uint16_t;
  static constexpr Layers kEveryLayer = 0xFFFF;
  static constexpr Layers kNoLayer = 0;

  Vec2 size{0, 0};   ///< Of a box. Zero means the node's own size.
  float radius = 0;  ///< Above zero, the collider is a circle.
  Vec2 offset{0, 0};

  bool isTrigger = false;  ///< Reports contacts and stops nothing.
  bool takesTaps = false;  ///< Its node gets the `onPointer...` calls, and it covers what lies under it.
  float friction = 0;
  float bounciness = 0;

  /// Two colliders meet when the `layer` bit of each is among the other's `meets`.
  Layers layer = 1;
  Layers meets = kEveryLayer;

  Rect bounds() const override;
  bool contains(Vec2 local) const override;
  bool stopsTaps() const override { return takesTaps; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;

  b2Body* body_ = nullptr;
  Vec2 positionBeforeStep_{0, 0};
  Vec2 positionAfterStep_{0, 0};
};

/// The topmost collider at a world point, whether it takes taps or not.
Ref<Collider> colliderAt(Vec2 point);
