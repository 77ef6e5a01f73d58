#pragma once

#include <vector>

#include "engine/engine.h"

/// Runs a light once round a ring of nodes, and ends on the one where it began. Each node's animator has the state
/// `kState`; the next one lights up when that is partly through.
class LightChase {
 public:
  static constexpr const char* kState = "endanimationbutton";

  /// How long the state must be for a lap of so many lights to take about `lapSeconds`.
  static float flashSeconds(int lights, float lapSeconds);

  void begin(std::vector<Ref<Node>> ring, Node& lightinfo);
  /// Every frame.
  void step();

 private:
  void light() const;

  std::vector<Ref<Node>> ring_;
  std::size_t a = 0;  ///< Where the light is.
  std::size_t to_store_first_button = 0;
  bool All_lightsFinished = true;
};
