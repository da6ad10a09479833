// What only the SQLite back end must do: survive a damaged file and a kill in the middle of a save.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/store/sqlite_key_value_store.h"
#include "temp_folder.h"

using namespace Engine;

namespace {

// Reads in binary mode so that the comparison is byte for byte. A file that cannot be opened gives
// an empty string.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes, std::streamoff at = 0) {
  // Opening for both input and output keeps the existing content, which lets a caller overwrite
  // bytes in the middle, but it fails when the file is missing. The second open then creates it,
  // and its success clears the failed state.
  std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(p, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Directory order is unspecified, so callers rely on the number of entries or on the single one
// found.
std::vector<std::filesystem::path> MovedAside(const TempFolder& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
    if (e.path().filename().string().starts_with("store.db.corrupt-")) found.push_back(e.path());
  return found;
}

// Writes a valid store with enough keys to span many pages.
void WriteValidStore(const std::filesystem::path& file) {
  // The store closes when this function returns, so the file is finished before a caller damages
  // it.
  SqliteKeyValueStore store(file);
  // 400 values of 100 bytes make 40,000 bytes of data, so the damage written from byte 8,192 to
  // byte 20,480 falls inside the file.
  for (int i = 0; i < 400; ++i) store.SetString(StrFormat("Key{0}", i), std::string(100, 'a' + i % 26));
  // ASSERT_TRUE needs a void function and leaves only this one on failure; the caller carries on.
  ASSERT_TRUE(store.Save());
}

struct Damage {
  const char* Name;
  void (*Apply)(const std::filesystem::path& file);
};

const Damage DAMAGES[] = {
    {"GarbageBytes", [](const std::filesystem::path& f) { WriteBytes(f, std::string(5000, '\x5A') + "not a database"); }},
    {"DamagedPages", [](const std::filesystem::path& f) {
       WriteValidStore(f);
       // The first 8,192 bytes stay intact, including the SQLite header, so the file still looks
       // like a database and the damage sits further in.
       WriteBytes(f, std::string(3 * 4096, '\xEE'), 2 * 4096);
     }},
    {"ForeignTables", [](const std::filesystem::path& f) {
       sqlite3* db = nullptr;
       sqlite3_open(f.c_str(), &db);
       // This is a sound SQLite file, but its kv table has the columns a, b and c. It covers a
       // file that SQLite accepts and the store cannot use.
       sqlite3_exec(db, "CREATE TABLE kv (a, b, c); INSERT INTO kv VALUES (1, 2, 3)", nullptr, nullptr, nullptr);
       sqlite3_close(db);
     }},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.Name; }

class SqliteDamagedFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteDamagedFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
  TempFolder folder;
  const auto file = folder / "store.db";
  GetParam().Apply(file);
  // Read before the store opens, because opening moves the file away.
  const std::string damaged = ReadBytes(file);

  LogCapture log;
  {
    SqliteKeyValueStore store(file);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.Snapshot().empty());
    EXPECT_EQ(log.Count("[SqliteKeyValueStore] Cannot read the store file " + file.string()), 1);
    EXPECT_EQ(log.Lines().front().Level, LogLevel::Error);

    auto aside = MovedAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store.MovedAsideTo(), aside[0]);
    EXPECT_EQ(ReadBytes(aside[0]), damaged) << "the damaged file is kept as it was";

    store.SetInt("WinCount", 2);
    EXPECT_TRUE(store.Save());
  }
  // From here the log must stay empty: the replacement file has to open without a second report of
  // damage.
  log.Clear();
  SqliteKeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetInt("WinCount"), 2);
  EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Damages, SqliteDamagedFileTest, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return std::string(info.param.Name); });

// Both files are moved aside within moments of each other in one process, so a name that repeats
// would overwrite the first file or block the move.
TEST(SqliteKeyValueStoreTest, ASecondDamagedFileGetsItsOwnName) {
  TempFolder folder;
  LogCapture log;
  for (int i = 0; i < 2; ++i) {
    WriteBytes(folder / "store.db", "garbage garbage garbage garbage garbage garbage garbage garbage garbage garbage");
    SqliteKeyValueStore store(folder / "store.db");
    EXPECT_TRUE(store.IsOpen());
  }
  EXPECT_EQ(MovedAside(folder).size(), 2u);
}

TEST(SqliteKeyValueStoreTest, ALockedStoreIsLeftAloneNotMovedAside) {
  TempFolder folder;
  const auto file = folder / "store.db";
  {
    SqliteKeyValueStore store(file);
    store.SetString("PlayerProfile", "kept");
    ASSERT_TRUE(store.Save());
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The exclusive lock keeps the store out although the file is sound. A locked file must not be
  // treated like a damaged one, or the player's data would disappear from its place.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  {
    SqliteKeyValueStore store(file);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Contains("[SqliteKeyValueStore] Cannot open the store file " + file.string()));
    EXPECT_FALSE(log.Contains("moving it aside"));
  }
  // The lock has to be released before the last check opens the file again and reads the value.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(MovedAside(folder).empty());
  EXPECT_EQ(SqliteKeyValueStore(file).GetString("PlayerProfile"), "kept");
}

TEST(SqliteKeyValueStoreTest, AnUnusableLocationLogsAndFailsEverySave) {
  TempFolder folder;
  LogCapture log;
  // SQLite creates a missing file but not a missing folder, so this open fails.
  SqliteKeyValueStore store(folder / "missing-folder" / "store.db");
  EXPECT_FALSE(store.IsOpen());
  EXPECT_TRUE(log.Contains("[SqliteKeyValueStore] Cannot open the store file"));
  store.SetInt("A", 1);
  EXPECT_EQ(store.GetInt("A"), 1) << "the session still works in memory";
  // The write above stays in memory and has nowhere to go, so Save must report the failure rather
  // than claim success.
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("Save failed"));
}

// A process killed at any moment of a save leaves either the whole save or none of it:
// every key always holds the same generation number.
TEST(SqliteKeyValueStoreTest, AKillDuringASaveNeverLeavesHalfASave) {
  TempFolder folder;
  const auto file = folder / "store.db";
  // The child creates this file after its first complete save. Waiting for it guarantees that at
  // least generation 1 is on disk before the kill.
  const auto ready = folder / "ready";
  constexpr int KEYS = 300;
  for (int round = 0; round < 6; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::SetEcho(false);
      SqliteKeyValueStore store(file);
      // Each round continues from the last saved number. In the first round the key is absent and
      // reads 0, so the first save writes generation 1.
      int generation = store.GetInt("Key0");
      for (bool signalled = false;; signalled = true) {
        ++generation;
        for (int k = 0; k < KEYS; ++k) store.SetInt(StrFormat("Key{0}", k), generation);
        // _exit skips destructors, so the child does not delete the folder it shares with the
        // parent. The loop has no other way out, which keeps the child from returning into the
        // test runner.
        if (!store.Save()) _exit(2);
        if (!signalled) std::ofstream(ready).put('1');
      }
    }
    while (!std::filesystem::exists(ready)) usleep(1000);
    // The delay grows from 0 to 7,500 microseconds over the six rounds, so the kill lands at
    // different points of the writer's work.
    usleep(static_cast<useconds_t>(1500 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that left through _exit(2) after a failed save was not ended by a signal, and is
    // caught here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
    // Otherwise the next round would find the old file and not wait for its own child.
    std::filesystem::remove(ready);

    LogCapture log;
    SqliteKeyValueStore store(file);
    ASSERT_TRUE(store.IsOpen());
    const int generation = store.GetInt("Key0");
    EXPECT_GE(generation, 1);
    for (int k = 0; k < KEYS; ++k) ASSERT_EQ(store.GetInt(StrFormat("Key{0}", k)), generation) << "key " << k;
    // What an interrupted save leaves behind must be recovered in place and not taken for a
    // damaged file.
    EXPECT_TRUE(MovedAside(folder).empty());
  }
}

}  // namespace
