#pragma once

#include "engine/scene/component.h"

/// Lets physics move its node, which also needs a `Collider`. Moving the node by hand still works.
/// Lengths are in world units.
class RigidBody : public Component {
 public:
  float mass = 1;
  float gravityScale = 1;
  bool freezeRotation = false;
  Vec2 velocity{0, 0};
  float angularVelocity = 0;  ///< Degrees a second.

  /// Pushes for the length of the next physics step.
  void addForce(Vec2 force) { force_ += force; }

 private:
  friend class Physics;

  Vec2 force_{0, 0};
};
