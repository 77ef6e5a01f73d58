#pragma once

#include <array>

#include "engine/engine.h"

namespace obj_smasher {

inline constexpr const char* kTargetTag = "Finish";
/// Its children are the cake's stages, from whole to eaten; one of them is active.
inline constexpr const char* kCakeName = "Destroyer";
inline constexpr std::array kDeaths{"death1", "death2"};
inline constexpr float kDeathSeconds = 3;

}  // namespace obj_smasher

/// An insect: it homes in on a target on the cake, and eats a piece whenever it gets there. Its first child has the
/// animator with the deaths.
class ObjSmashController : public Component {
 public:
  float _moveSpeed = 0;
  float _turnSpeed = 0;  ///< Degrees a second, with the target straight to one side.

  void onStart() override;
  void onFrame() override;
  void onPointerDown() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Ref<Node> _myTarget;
  Ref<RigidBody> rb;
  bool _smashed = false;
};

/// A crawler of the scenery, which goes straight on for ever.
class RoachManager : public Component {
 public:
  float _moveSpeed = 0;

  void onFrame() override { node().moveAlongOwnAxes({_moveSpeed * deltaTime(), 0}); }
};
