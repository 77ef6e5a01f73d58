#pragma once

#include "engine/engine.h"

/// Where a fish starts, as an anchored position, and which way it goes.
struct FishStart {
  Vec2 at;
  bool left = false;
};

/// One fish: swims to and fro, drifts up and down, and draws the food to it when it is tapped.
class FishController : public Component {
 public:
  /// Where fish swim, as anchored positions.
  static constexpr Rect kPond{{-250, -520}, {250, 200}};
  /// Where they start, in whole units.
  static constexpr Rect kStarts{{-200, -500}, {199, 189}};

  /// Places for a pond of that many fish that swim at `pace` and drift at most at `drift` (anchored units a second).
  /// They lie evenly spaced along the way to and fro, so that fish of one pace that go the same way keep their gaps
  /// and only ever meet head on. Each starts at a height of its own, and the heights are dealt so that two fish that
  /// meet soon, before their drift can part them much, meet far apart.
  static std::vector<FishStart> startingPlaces(int fish, Random& random, float pace, float drift);
  /// This fish's pace and its fastest drift, in its pond's anchored units a second.
  Vec2 topSpeeds() const;

  /// Shows the fish there.
  void release(const FishStart& start);
  void btnFishFood();

  float Speed = 0;  ///< World units a second along its x axis while it goes left; so, below zero.
  Ref<Node> AnimLeft;
  Ref<Node> AnimRight;
  Ref<Node> imgTick;
  Ref<Node> imgCross;
  Ref<Node> imgMinus;

  bool _Fed = false;

  void onStart() override { drawDrift(); }
  void onFrame() override;

 private:
  void drawDrift();
  void steer();
  void face(bool left);
  void pullFood();
  void eat();

  bool _goingLeft = false;
  float PosY = 0;      ///< The drift, in world units a second.
  float Timer = 0;     ///< Until the next drift is drawn.
  Ref<Node> FishFood;  ///< On its way to this fish.
};
