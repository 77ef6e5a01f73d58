#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

/// A tower. After its two fixed children come its rings, bottom first. With a collider, a tap lifts or drops a ring.
class RingHolder : public Component {
 public:
  static constexpr int kMarkChild = 1;
  static constexpr int kFirstRingChild = 2;
  /// The heights of the stack's places, in the tower's own units.
  static constexpr std::array kRingPos{-1.0f, -0.5f, 0.0f, 0.5f};

  Ref<Node> RemovePos;  ///< Where a lifted ring hovers.

  std::vector<Node*> rings() const;
  /// Makes the ring its top one; it glides there from where it is.
  void take(Node& ring);

  void onPointerDown() override;
};

/// Flies its ring up while that is lifted, and else to its place on its tower. Its two children are the ring's back and
/// front, and the peg is drawn between them.
class RingController : public Component {
 public:
  /// Above every ring's back and below every front.
  static constexpr int kPegOrder = RingHolder::kRingPos.size();

  bool _remove = false;
  Ref<Node> removePos;

  void show(bool shown);

  void onPhysicsStep() override;
};
