#pragma once

#include "engine/engine.h"

namespace divide_the_fish {

/// Pushes a fish along its own x axis while the bar is in the zone, and hides a marker meanwhile.
class GuardZone : public Component {
 public:
  Ref<Node> Fish;

  /// Shows the marker again.
  void ComeRight();

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onFrame() override;

 protected:
  explicit GuardZone(float direction) : direction_(direction) {}

 private:
  virtual Node& marker() const = 0;
  virtual bool& touched() = 0;

  float direction_;
};

}  // namespace divide_the_fish

/// On a fish's right.
class ManagerFish : public divide_the_fish::GuardZone {
 public:
  ManagerFish() : GuardZone(-1) {}

  Ref<Node> Rightside;
  bool right = false;

 private:
  Node& marker() const override { return *Rightside; }
  bool& touched() override { return right; }
};

/// On its left.
class ManagerFish1 : public divide_the_fish::GuardZone {
 public:
  ManagerFish1() : GuardZone(1) {}

  Ref<Node> leftside;
  bool left = false;

 private:
  Node& marker() const override { return *leftside; }
  bool& touched() override { return left; }
};
