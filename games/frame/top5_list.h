#pragma once

#include <array>
#include <optional>
#include <string>

/// A game's five best scores, highest first, in the preferences.
class Top5List {
 public:
  static constexpr int kSize = 5;

  /// The keys are `before`, the rank from 1, and `after`: ("BrainShiftTop"), ("ping", "score").
  explicit Top5List(std::string before, std::string after = "")
      : before_(std::move(before)), after_(std::move(after)) {}

  std::array<int, kSize> values() const;
  /// Enters the score above the first one that it beats, and returns that row, from 0. An equal score goes below.
  std::optional<int> insert(int score) const;

 private:
  std::string key(int row) const { return before_ + std::to_string(row + 1) + after_; }

  std::string before_;
  std::string after_;
};

/// Stores the quantity if it is larger than the stored one. Returns what is stored then.
int keepLargest(const std::string& key, int quantity);
/// Stores the count if it is smaller than the stored one, or the first ever, which `flagKey` tells.
int keepFewest(const std::string& key, const std::string& flagKey, int count);
