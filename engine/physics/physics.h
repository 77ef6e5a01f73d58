#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/clock.h"

class RigidBody;
class Tree;

/// Keeps a Box2D world in step with the colliders of the tree, and tells their nodes of contacts.
class Physics {
 public:
  Physics();
  ~Physics();

  void add(Collider& collider) { colliders_.push_back(&collider); }
  void remove(Collider& collider);
  bool anyTakesTaps() const;

  /// Runs the steps that the frame's scaled time has paid for.
  void advance(Tree& tree, Clock& clock);

 private:
  struct World;

  void step();
  void writeBody(Collider& collider);
  static void readBody(Collider& collider, RigidBody& rigidBody);
  void deliverContacts();
  void smoothDrawing();

  std::unique_ptr<World> world_;
  std::vector<Collider*> colliders_;
  double unspent_ = 0;
};
