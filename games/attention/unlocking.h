#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/preferences.h"

namespace attention {

/// Opens the level after this one, under the key `prefix` and its number. The level is a stored value, so any int.
inline void unlockLevelAfter(const std::string& prefix, int level) {
  prefs().setInt(prefix + std::to_string(std::int64_t{level} + 1), 1);
}

}  // namespace attention
