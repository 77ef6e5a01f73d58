/*
 * Keeps best values in the preferences, which are read anew at each call, so nothing here is
 * cached.
 */
#include "games/frame/top5_list.h"

#include <algorithm>

#include "engine/scene/preferences.h"

std::array<int, Top5List::kSize> Top5List::values() const {
  std::array<int, kSize> stored{};
  for (int row = 0; row < kSize; ++row) stored[row] = prefs().getInt(key(row));
  return stored;
}

std::optional<int> Top5List::insert(int score) const {
  const auto stored = values();
  // The first smaller value marks the row: 70 into 90, 70, 40, 30, 10 takes row 2, and 10 drops
  // out.
  const auto row =
      static_cast<int>(std::ranges::find_if(stored, [&](int value) { return value < score; }) - stored.begin());
  if (row == kSize) return std::nullopt;
  // Copies from `stored`, not from the preferences, so no value is overwritten before it has
  // moved.
  for (int below = row + 1; below < kSize; ++below) prefs().setInt(key(below), stored[below - 1]);
  prefs().setInt(key(row), score);
  return row;
}

int keepLargest(const std::string& key, int quantity) {
  if (prefs().getInt(key) < quantity) prefs().setInt(key, quantity);
  return prefs().getInt(key);
}

int keepFewest(const std::string& key, const std::string& flagKey, int count) {
  const bool first = prefs().getInt(flagKey) == 0;
  // The flag marks the first count, because a stored 0 could also be a real count.
  if (first || count < prefs().getInt(key)) prefs().setInt(key, count);
  if (first) prefs().setInt(flagKey, 1);
  return prefs().getInt(key);
}
