#pragma once

#include "engine/engine.h"

namespace splitting_fish {

/// Keeps a fish out from under the pole, on the side where its home lies, so that nobody has to guess which side it
/// counts for. Fish and pole have the pivot as their origin; lengths are in their parents' units.
class PoleShy : public Component {
 public:
  Ref<Node> pole;
  Vec2 home{0, 0};
  float clearance = 0;  ///< From the pole's centre line.
  float speed = 0;

  void onEnable() override { settle(); }
  /// Ends its dart at once.
  void settle() { node().anchoredPosition = restingPlace(); }
  void onFrame() override;

 private:
  Vec2 restingPlace() const;
};

}  // namespace splitting_fish

/// Sends a fish between three set places, in the world, when a trigger named "SeparatorUp", "SeparatorDown" or
/// "SeparatorOrg" meets it.
class FishDividerController : public Component {
 public:
  Vec2 NewPosition1{0, 0};
  Vec2 NewPosition2{0, 0};

  void onStart() override { originalPos = node().position(); }
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 private:
  bool isAt(Vec2 place) const { return samePlace(node().position(), place); }
  void setOff(Vec2 target);

  bool _allowMove = false;
  Vec2 originalPos{0, 0};
  Vec2 movehere{0, 0};
};
