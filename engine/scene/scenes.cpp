/*
 * Turns a name or index into a checked index, holds it as pending, and swaps the scene when the
 * frame's first step comes round. The first scene takes the same path, since `pending_` starts at
 * 0.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/tree.h"

std::optional<int> Scenes::indexOf(std::string_view name) const {
  const auto scene = std::ranges::find(list_, name, &Scene::name);
  if (scene != list_.end()) return checked(static_cast<int>(scene - list_.begin()));
  logError(fmt::format("there is no scene named \"{}\"", name));
  return std::nullopt;
}

std::optional<int> Scenes::checked(int index) const {
  if (index >= 0 && index < std::ssize(list_) && list_[index].build) return index;
  logError(fmt::format("there is no scene with build index {}", index));
  return std::nullopt;
}

Wait Scenes::request(std::optional<int> index, int framesLater) {
  if (index) {
    // A later request replaces the scene but cannot postpone the load: 0 frames, then 1, stays 0.
    framesLeft_ = pending_ ? std::min(framesLeft_, framesLater) : framesLater;
    pending_ = index;
  }
  return nextFrame();
}

void Scenes::applyPending(Tree& tree) {
  if (!pending_ || framesLeft_-- > 0) return;
  // Emptied before the build, so a load requested while building is kept.
  active_ = *std::exchange(pending_, std::nullopt);
  ++loads_;
  tree.replaceScene(list_.at(active_).build);
}
