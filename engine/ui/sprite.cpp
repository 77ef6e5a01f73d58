/*
 * Gives equal names one address, which stays valid as the set grows.
 */
#include "engine/ui/sprite.h"

#include <unordered_set>

const std::string* Sprite::intern(std::string_view name) {
  static std::unordered_set<std::string> names;
  return &*names.emplace(name).first;
}
