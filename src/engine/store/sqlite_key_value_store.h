#pragma once
// Store on one SQLite file. Each Save is one transaction (rollback journal,
// full sync), so a crash leaves either the whole save or none of it.
#include <filesystem>

#include "engine/store/key_value_store.h"

struct sqlite3;

namespace Engine {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  /// Opens or creates the file and reads every key. A file that is not a readable store
  /// (garbage, damaged pages, foreign tables) is logged as an error, renamed to
  /// "<name>.corrupt-<timestamp>" (never deleted) and replaced by an empty store. A file
  /// that is only locked or not accessible is left alone: the store then works in memory
  /// and every Save fails with an error.
  explicit SqliteKeyValueStore(std::filesystem::path file);
  ~SqliteKeyValueStore() override;

  /// The file this store reads and writes.
  const std::filesystem::path& File() const { return _file; }
  /// True when the file is open; false means saves cannot succeed.
  bool IsOpen() const { return _db != nullptr; }
  /// Where a corrupt file was moved at open, or empty.
  const std::filesystem::path& MovedAsideTo() const { return _movedAsideTo; }

 protected:
  std::string_view LogSource() const override { return "SqliteKeyValueStore"; }
  bool WriteChanges(const StoreChanges& changes) override;

 private:
  enum class OpenOutcome { Opened, Damaged, Unavailable };
  OpenOutcome Open(std::string& error);
  void Close();
  void MoveAside();

  std::filesystem::path _file;
  std::filesystem::path _movedAsideTo;
  sqlite3* _db = nullptr;
};

}  // namespace Engine
