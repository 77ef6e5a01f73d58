/*
 * Records which engine callbacks reach a node, and in what order, for a test to compare. Several
 * probes can share one list, which then shows the order across nodes, and taking the list empties
 * it for the next step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

using Calls = std::vector<std::string>;

/// Notes the engine's calls as "node.call", frame steps apart, which it counts.
class Probe : public Component {
 public:
  explicit Probe(Calls& calls) : calls_(calls) {}

  // Counted rather than noted, as calls that repeat would swamp the list.
  int frames = 0;
  int stays = 0;
  // The normal of the latest collision.
  Vec2 normal{0, 0};

  void note(const std::string& what) { calls_.push_back(node().name + "." + what); }

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onStart() override { note("start"); }
  void onDestroy() override { note("destroy"); }
  void onFrame() override { ++frames; }
  void onPointerDown() override { note("down"); }
  void onPointerClick() override { note("click"); }
  // On a node "Door" touched by "Ball" this reads "Door.enter Ball".
  void onTriggerEnter(Collider& other) override { note("enter " + other.node().name); }
  void onTriggerStay(Collider& /*other*/) override { ++stays; }
  void onTriggerExit(Collider& other) override { note("exit " + other.node().name); }
  void onCollisionEnter(const Collision& collision) override {
    normal = collision.normal;
    note("hit " + collision.other.node().name);
  }

 private:
  // The list belongs to the test and must outlive the probe, which still writes to it in
  // onDestroy.
  Calls& calls_;
};

/// What was noted since the last look.
inline Calls take(Calls& calls) { return std::exchange(calls, {}); }
