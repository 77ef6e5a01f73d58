/*
 * Reads and writes go to a map in memory, and `changed_` collects the keys that differ from the
 * store. `commit` turns those keys into one batch and forgets them only once the store has
 * accepted it.
 */
#include "engine/scene/preferences.h"

#include <algorithm>
#include <climits>
#include <cstdint>

const StoredValue* Preferences::find(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

int Preferences::getInt(const std::string& key, int fallback) const {
  // `std::get_if` gives null for a null pointer as well as for the other type, so one test covers
  // both.
  const auto* value = std::get_if<int>(find(key));
  return value ? *value : fallback;
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
  const auto* value = std::get_if<std::string>(find(key));
  return value ? *value : fallback;
}

int Preferences::addInt(const std::string& key, int amount) {
  // Added in 64 bits, as an int sum past the end would be undefined: INT_MAX plus 1 gives INT_MAX.
  const auto sum = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{getInt(key)} + amount, INT_MIN, INT_MAX));
  setInt(key, sum);
  return sum;
}

void Preferences::set(const std::string& key, StoredValue value) {
  // An equal value leaves the key unmarked, so rewriting it costs no save.
  if (const StoredValue* old = find(key); old && *old == value) return;
  values_[key] = std::move(value);
  changed_.insert(key);
}

void Preferences::remove(const std::string& key) {
  if (values_.erase(key) > 0) changed_.insert(key);
}

bool Preferences::commit() {
  if (changed_.empty()) return true;
  StoredChanges changes;
  for (const std::string& key : changed_) {
    const StoredValue* value = find(key);
    // A changed key that is no longer in the map was removed, and goes out as a deletion.
    changes[key] = value ? std::optional(*value) : std::nullopt;
  }
  if (!store_.save(changes)) return false;
  changed_.clear();
  return true;
}
