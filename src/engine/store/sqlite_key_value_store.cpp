#include "engine/store/sqlite_key_value_store.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return Statement(stmt);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Local time as 20240131-235959, for the name of a file moved aside.
std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// A NaN cannot be stored as a REAL (SQLite turns it into NULL), so NULL stands for a NaN float.
bool BindValue(sqlite3_stmt* stmt, int index, const StoreValue& value) {
  int rc = SQLITE_OK;
  if (const auto* s = std::get_if<std::string>(&value))
    rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  else if (const auto* i = std::get_if<int>(&value))
    rc = sqlite3_bind_int(stmt, index, *i);
  else if (float f = std::get<float>(value); std::isnan(f))
    rc = sqlite3_bind_null(stmt, index);
  else
    rc = sqlite3_bind_double(stmt, index, static_cast<double>(f));
  return rc == SQLITE_OK;
}

StoreValue ColumnValue(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(stmt, column);
      if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
      if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
      return static_cast<int>(v);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(stmt, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();
    default: {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
    }
  }
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
  std::string error;
  OpenOutcome outcome = Open(error);
  if (outcome == OpenOutcome::Damaged) {
    Log::Error(LogSource(), StrFormat("Cannot read the store file {0} ({1}); moving it aside and starting empty",
                                      _file.string(), error));
    MoveAside();
    if (_movedAsideTo.empty()) return;
    outcome = Open(error);
  }
  // A file that is busy or locked, or a folder we may not write, is not damaged: it is left alone.
  if (outcome != OpenOutcome::Opened)
    Log::Error(LogSource(), StrFormat("Cannot open the store file {0} ({1}); nothing will be saved", _file.string(), error));
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  if (HasUnsavedChanges())
    Log::Warning(LogSource(), StrFormat("Closing {0} with unsaved changes; they are lost", _file.string()));
  Close();
}

SqliteKeyValueStore::OpenOutcome SqliteKeyValueStore::Open(std::string& error) {
  Close();
  if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = _db ? sqlite3_errmsg(_db) : "out of memory";
    Close();
    return OpenOutcome::Unavailable;
  }
  sqlite3_busy_timeout(_db, 1000);
  // A rollback journal with full syncs: a transaction is either wholly on disk or rolled back at the next open.
  // The integrity check reads every page, so a damaged file is caught here rather than at a later save.
  std::map<std::string, StoreValue, std::less<>> values;
  bool ok = Exec(_db, "PRAGMA journal_mode=DELETE") && Exec(_db, "PRAGMA synchronous=FULL");
  if (ok) {
    Statement check = Prepare(_db, "PRAGMA quick_check");
    ok = check && sqlite3_step(check.get()) == SQLITE_ROW;
    const auto* verdict = ok ? reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)) : nullptr;
    if (ok && (!verdict || std::string_view(verdict) != "ok")) {
      error = std::string("integrity check failed: ") + (verdict ? verdict : "");
      Close();
      return OpenOutcome::Damaged;
    }
  }
  ok = ok && Exec(_db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value)");
  if (ok) {
    Statement select = Prepare(_db, "SELECT key, value FROM kv");
    ok = select != nullptr;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(select.get())) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
      values.insert_or_assign(std::string(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0))),
                              ColumnValue(select.get(), 1));
    }
    ok = ok && rc == SQLITE_DONE;
  }
  if (!ok) {
    // Not a database, damaged pages, or a database whose "kv" is not ours: the file cannot serve as a store.
    // Anything else (locked, busy, no permission, disk trouble) says nothing against the file.
    int code = sqlite3_errcode(_db) & 0xFF;
    error = sqlite3_errmsg(_db);
    Close();
    bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT || code == SQLITE_ERROR;
    return damaged ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
  }
  ResetContents(std::move(values));
  return OpenOutcome::Opened;
}

void SqliteKeyValueStore::Close() {
  if (_db) sqlite3_close_v2(_db);
  _db = nullptr;
}

void SqliteKeyValueStore::MoveAside() {
  std::filesystem::path target = _file.string() + ".corrupt-" + Timestamp();
  for (int n = 2; Exists(target); ++n) target = _file.string() + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(_file, target, ec);
  if (ec) {
    Log::Error(LogSource(), StrFormat("Cannot move {0} aside ({1})", _file.string(), ec.message()));
    return;
  }
  // A journal left beside the damaged file belongs to it; it must not be replayed into the new store.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path side = _file.string() + suffix;
    if (Exists(side)) std::filesystem::rename(side, target.string() + suffix, ec);
  }
  _movedAsideTo = target;
  Log::Error(LogSource(), StrFormat("Moved the unreadable store file to {0}", target.string()));
}

bool SqliteKeyValueStore::WriteChanges(const StoreChanges& changes) {
  if (!_db) {
    Log::Error(LogSource(), StrFormat("Save failed: {0} is not open", _file.string()));
    return false;
  }
  bool ok = Exec(_db, "BEGIN IMMEDIATE");
  if (ok && changes.DeleteAllFirst) ok = Exec(_db, "DELETE FROM kv");
  Statement put = ok ? Prepare(_db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)") : nullptr;
  Statement del = ok ? Prepare(_db, "DELETE FROM kv WHERE key = ?1") : nullptr;
  ok = ok && put && del;
  for (auto it = changes.Writes.begin(); ok && it != changes.Writes.end(); ++it) {
    sqlite3_stmt* stmt = it->second ? put.get() : del.get();
    sqlite3_reset(stmt);
    ok = sqlite3_bind_text(stmt, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
         (!it->second || BindValue(stmt, 2, *it->second)) && sqlite3_step(stmt) == SQLITE_DONE;
  }
  put.reset();
  del.reset();
  if (ok && Exec(_db, "COMMIT")) return true;
  std::string error = sqlite3_errmsg(_db);
  if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
  Log::Error(LogSource(), StrFormat("Save to {0} failed ({1}); the changes stay unsaved", _file.string(), error));
  return false;
}

}  // namespace Engine
