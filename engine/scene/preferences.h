#pragma once

#include <set>
#include <string>

#include "engine/services/store.h"

/// The saved ints and strings. Reads come from memory; the changes of a frame are stored together at its end.
/// A key of the other type reads as missing.
class Preferences {
 public:
  explicit Preferences(Store& store) : store_(store), values_(store.load()) {}

  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  bool has(const std::string& key) const { return values_.contains(key); }
  /// The value of whichever type, or null.
  const StoredValue* find(const std::string& key) const;

  void setInt(const std::string& key, int value) { set(key, value); }
  void setString(const std::string& key, const std::string& value) { set(key, value); }
  /// Adds to an int and returns the sum, which stops at the ends of the int range.
  int addInt(const std::string& key, int amount);
  void remove(const std::string& key);

  /// Stores what has changed. False when the store refused; the changes are then kept for the next call.
  bool commit();

 private:
  void set(const std::string& key, StoredValue value);

  Store& store_;
  StoredValues values_;
  std::set<std::string> changed_;
};

Preferences& prefs();
