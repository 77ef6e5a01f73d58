#pragma once

#include "engine/scene/node.h"

/// Keeps its node alive across scene loads.
class DontDestroy : public Component {
 public:
  void onCreate() override { node().surviveLoads(); }
};
