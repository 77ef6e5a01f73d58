#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue>;
/// A key without a value has been deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>>;

/// Where the preferences outlive the run.
class Store {
 public:
  virtual ~Store() = default;
  virtual StoredValues load() = 0;
  /// Stores all of the changes or none. False for none.
  virtual bool save(const StoredChanges& changes) = 0;
};
