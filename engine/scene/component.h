#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Node;

/// Two solid colliders have met.
struct Collision {
  Collider& other;
  Vec2 normal;  ///< In the world, pointing away from `other`.
};

/// The pointer is dragged over a `DragArea`. Both values are in world units.
struct Drag {
  Vec2 position;
  Vec2 delta;
};

/// A piece of behaviour on a node. The engine calls the `on...` steps in tree order, parents first.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on a node that is active in the tree.
  bool running() const { return running_; }

  /// Runs a routine at once up to its first wait. It lives as long as this component, active or not.
  void start(Routine routine);
  /// Calls a member after that many scaled seconds. Calls stack.
  template <class T>
  void callLater(void (T::*member)(), float seconds) {
    callLater([this, member] { (static_cast<T*>(this)->*member)(); }, seconds);
  }
  void callLater(std::function<void()> call, float seconds);

  /// Right after `Node::add`, while the scene may still be under construction.
  virtual void onAdded() {}
  /// Once, when the node is first active in the tree.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  /// Once, before the first frame step or event, after the `onCreate` of all that became active with it.
  virtual void onStart() {}
  virtual void onFrame() {}
  /// After the frame steps and routines; where animation happens.
  virtual void onLateFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onDestroy() {}

  // The pointer on this node's collider, if that takes taps.
  virtual void onPointerDown() {}
  /// Pressed and released over the same collider.
  virtual void onPointerClick() {}
  /// Every frame from the press to the release, wherever the pointer goes.
  virtual void onPointerDrag() {}
  /// Every frame in which the mouse, or a finger that is down, is over the collider.
  virtual void onPointerOver() {}

  // A drag over this node's `DragArea`.
  virtual void onBeginDrag(const Drag& /*drag*/) {}
  virtual void onDrag(const Drag& /*drag*/) {}
  virtual void onEndDrag(const Drag& /*drag*/) {}

  // Contacts of this node's collider. Both sides hear of a contact.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionExit(Collider& /*other*/) {}

 private:
  friend class Node;
  friend class Tree;

  /// Makes the calls that a change of the node's or its own state is owed.
  void catchUp();
  void ensureStarted();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
};
