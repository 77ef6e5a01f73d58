#include "platform/sqlite_store.h"

#include <fmt/core.h>

namespace {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

/// Only the first read may wait for another copy of the game; a save never holds up a frame.
constexpr int kLoadPatienceMs = 500;

// With a write-ahead log a commit needs no disk flush and still survives the process being killed, and a second
// copy's lock does not keep us from reading.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

int prepare(sqlite3* database, const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return result;
}

std::string columnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void bindText(sqlite3_stmt* statement, int place, const std::string& text) {
  sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// Some damage lets every row be read, and then makes every write fail or go astray.
int checkIntegrity(sqlite3* database) {
  Statement findings;
  int result = prepare(database, "PRAGMA integrity_check(1)", findings);
  if (result == SQLITE_OK) result = sqlite3_step(findings.get());
  if (result != SQLITE_ROW) return result;
  return columnText(findings.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool meansDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

/// Every byte is escaped, so that no character of a folder's name is taken for a part of the URI.
std::string uriOf(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char byte : file.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  return uri;
}

}  // namespace

int SqliteStore::execute(const char* sql) { return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr); }

int SqliteStore::openForWriting() {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(std::filesystem::absolute(file_, ignored).c_str(), &opened);
  database_.reset(opened);
  return result;
}

// In a read-only folder SQLite cannot make its log files, and reads only a file that is promised not to change.
int SqliteStore::openUnchanging() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2((uriOf(file_) + "?immutable=1").c_str(), &opened,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  database_.reset(opened);
  return result;
}

int SqliteStore::read(StoredValues& values) {
  values.clear();
  Statement rows;
  int result = prepare(database_.get(), "SELECT key, value FROM preferences", rows);
  if (result != SQLITE_OK) return result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    StoredValue& value = values[columnText(rows.get(), 0)];
    if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
      value = sqlite3_column_int(rows.get(), 1);
    } else {
      value = columnText(rows.get(), 1);
    }
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

StoredValues SqliteStore::load() {
  StoredValues values;
  int result = openForWriting();
  if (result == SQLITE_OK) sqlite3_busy_timeout(database_.get(), kLoadPatienceMs);
  if (result == SQLITE_OK) result = execute(kSetUp);
  if (result == SQLITE_OK) result = checkIntegrity(database_.get());
  if (result == SQLITE_OK) result = read(values);
  if (result == SQLITE_OK) {
    sqlite3_busy_timeout(database_.get(), 0);
    return values;
  }

  if (meansDamage(result)) {
    moveAside();
    return {};
  }
  if (openUnchanging() != SQLITE_OK || read(values) != SQLITE_OK) values.clear();
  database_.reset();
  return values;
}

void SqliteStore::moveAside() {
  if (database_) sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file_.string(), number);
  }
  for (const char* ending : {"-wal", "-shm", ""})
    std::filesystem::rename(file_.string() + ending, aside + ending, error);
  log_.write(LogKind::Warning, error ? "the saved data is damaged and cannot be moved aside: " + error.message()
                                     : "the saved data was damaged; it is kept as " + aside);
}

int SqliteStore::write(const StoredChanges& changes) {
  Statement put;
  Statement erase;
  int result = execute("BEGIN IMMEDIATE");
  if (result == SQLITE_OK) result = prepare(database_.get(), "REPLACE INTO preferences VALUES (?, ?)", put);
  if (result == SQLITE_OK) result = prepare(database_.get(), "DELETE FROM preferences WHERE key = ?", erase);
  if (result != SQLITE_OK) return result;
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = value ? put.get() : erase.get();
    bindText(statement, 1, key);
    if (value && std::holds_alternative<int>(*value)) sqlite3_bind_int(statement, 2, std::get<int>(*value));
    if (value && std::holds_alternative<std::string>(*value)) bindText(statement, 2, std::get<std::string>(*value));
    if (result = sqlite3_step(statement); result != SQLITE_DONE) return result;
    sqlite3_reset(statement);
  }
  return execute("COMMIT");
}

bool SqliteStore::save(const StoredChanges& changes) {
  int result = SQLITE_OK;
  if (!database_) {
    result = openForWriting();
    if (result == SQLITE_OK) result = execute(kSetUp);
  }
  if (result == SQLITE_OK) result = write(changes);
  if (result == SQLITE_OK) {
    failureReported_ = false;
    return true;
  }

  database_.reset();  // Rolls back; the next try starts from a fresh connection.
  if (!std::exchange(failureReported_, true)) {
    log_.write(LogKind::Warning, fmt::format("cannot write {} ({}); playing on from memory until it can be",
                                             file_.string(), sqlite3_errstr(result)));
  }
  return false;
}
