/*
 * Moves nodes towards a target or along waypoints, by speed times the frame's seconds.
 */
#include "games/legacy/small_components.h"

void FollowMe::onFrame() {
  node().setPosition(moveTowards(node().position(), target->position(), speed * deltaTime()));
}

void FollowPath::onFrame() {
  node().setPosition(moveTowards(node().position(), destination(), moveSpeed * deltaTime()));
  if (samePlace(node().position(), destination())) {
    // With three waypoints, index 2 wraps to 0.
    waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
  }
}
