/*
 * Collects resets from values that may be built during static initialisation, so the list is a
 * function-local static, made on first use.
 */
#include "engine/scene/class_wide.h"

#include <vector>

namespace class_wide {
namespace {

std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}

}  // namespace

void onReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetAll() {
  for (const auto& reset : resets()) reset();
}

}  // namespace class_wide
