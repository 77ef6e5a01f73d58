#pragma once

#include <cstdint>
#include <string>

#include "engine/services/services.h"

/// The machine that a headless run believes it is on.
struct HeadlessOptions {
  std::uint64_t seed = 1;
  Vec2 windowPixels{540, 1020};
  std::string dataFolder{};  ///< Empty for a temporary one that goes with the host.
  std::string language = "English";
  bool ios = false;
  bool offline = false;
  bool interstitials = true;
};

struct LogEntry {
  LogKind kind;
  std::string text;
  double time;
};
