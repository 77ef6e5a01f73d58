#pragma once

#include <sqlite3.h>

#include <filesystem>

#include "engine/services/services.h"
#include "platform/owned.h"

/// The preferences in one SQLite file. A damaged file is moved aside, never deleted; one that cannot be written is
/// reported once and tried again with every save.
class SqliteStore : public Store {
 public:
  static constexpr const char* kFileName = "preferences.sqlite";

  SqliteStore(const std::filesystem::path& folder, Log& log) : file_(folder / kFileName), log_(log) {}

  StoredValues load() override;
  bool save(const StoredChanges& changes) override;

 private:
  int openForWriting();
  int openUnchanging();
  int read(StoredValues& values);
  int write(const StoredChanges& changes);
  int execute(const char* sql);
  void moveAside();

  std::filesystem::path file_;
  Log& log_;
  Owned<sqlite3, sqlite3_close> database_;
  bool failureReported_ = false;
};
