#pragma once

#include <array>

#include "engine/engine.h"

// Movers and data holders for the older projects' scenes. Speeds are world units a second.

class FollowMe : public Component {
 public:
  Ref<Node> target;
  float speed = 0;

  void onFrame() override;
};

/// Goes from waypoint to waypoint, and from the last to the first again.
class FollowPath : public Component {
 public:
  std::vector<Ref<Node>> waypoints;
  float moveSpeed = 2;
  int waypointIndex = 0;

  void onStart() override { node().setPosition(destination()); }
  void onFrame() override;

 private:
  Vec2 destination() const { return waypoints.at(waypointIndex)->position(); }
};

class Waypoint : public Component {
 public:
  float waitSeconds = 0;
  float speedOut = 0;
};

class SortID : public Component {
 public:
  int _sortID = 0;
};

class FeedThrough : public Component {};

struct TestClass {
  std::string myString;
  Ref<Node> go;
  std::string go_id;
  Vec2 somePosition{0, 0};
  Color color;
  std::array<int, 3> myArray{1, 2, 3};
};
