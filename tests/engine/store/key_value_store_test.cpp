// Behaviour every back end shares: buffering until Save, types, defaults, deletion,
// and what survives a crash. Each case runs on the memory store and on SQLite.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/memory_key_value_store.h"
#include "engine/store/sqlite_key_value_store.h"
#include "temp_folder.h"

using namespace Engine;

namespace {

// One row of the table that runs the suite. Open gets both kinds of storage, and each row uses the
// one its store needs and ignores the other.
struct BackEnd {
  const char* Name;
  // Opens the store on durable storage that outlives each store object.
  std::function<std::unique_ptr<KeyValueStore>(const TempFolder&, const std::shared_ptr<MemoryStoreMedium>&)> Open;
};

const BackEnd BACK_ENDS[] = {
    {"Memory", [](const TempFolder&, const std::shared_ptr<MemoryStoreMedium>& medium) {
       return std::unique_ptr<KeyValueStore>(std::make_unique<MemoryKeyValueStore>(medium));
     }},
    {"Sqlite", [](const TempFolder& folder, const std::shared_ptr<MemoryStoreMedium>&) {
       return std::unique_ptr<KeyValueStore>(std::make_unique<SqliteKeyValueStore>(folder / "store.db"));
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BackEnd. Failures then print the name instead of raw bytes.
void PrintTo(const BackEnd& b, std::ostream* os) { *os << b.Name; }

class KeyValueStoreTest : public ::testing::TestWithParam<BackEnd> {
 protected:
  void SetUp() override { _store = Reopen(); }
  // Drops the current store without saving (a crash) and opens a new one on the same storage.
  std::unique_ptr<KeyValueStore> Reopen() {
    // The old store must be gone before the new one opens on the same storage. From here on _store
    // is null, so a test has to use the returned pointer.
    _store.reset();
    return GetParam().Open(_folder, _medium);
  }

  // Members are destroyed in reverse order, so the store declared last closes before the folder
  // and the medium under it go away.
  TempFolder _folder;
  std::shared_ptr<MemoryStoreMedium> _medium = std::make_shared<MemoryStoreMedium>();
  LogCapture _log;
  std::unique_ptr<KeyValueStore> _store;
};

TEST_P(KeyValueStoreTest, AbsentKeysGiveTheDefaults) {
  EXPECT_FALSE(_store->HasKey("MusicVolume"));
  EXPECT_EQ(_store->GetString("PlayerProfile"), "");
  EXPECT_EQ(_store->GetString("PlayerProfile", "none"), "none");
  EXPECT_EQ(_store->GetInt("WarDeckUnlocked"), 0);
  EXPECT_EQ(_store->GetInt("WarDeckUnlocked", 7), 7);
  EXPECT_EQ(_store->GetFloat("MusicVolume", 1.f), 1.f);
  // The capture is a fixture member and so exists before SetUp opens the store: neither opening an
  // empty store nor reading absent keys may log.
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_P(KeyValueStoreTest, ValuesKeepTheirTypeThroughSaveAndReopen) {
  using namespace std::string_literals;
  // The s suffix keeps the literal's full length. Built from a plain char pointer, the string
  // would end at the embedded nul.
  const std::string tricky = "quote \" backslash \\ nul \0 end, \xC3\xA9t\xC3\xA9"s;
  // 36 bytes counts the nul as one and each of the two accented letters as two, which proves
  // nothing was cut off before the store saw the text.
  ASSERT_EQ(tricky.size(), 36u);
  _store->SetString("Text", tricky);
  _store->SetString("Empty", "");
  // The extremes catch a store that narrows integers or passes them through a float, which cannot
  // hold 2147483647 exactly.
  _store->SetInt("Max", std::numeric_limits<int>::max());
  _store->SetInt("Min", std::numeric_limits<int>::min());
  _store->SetFloat("Tenth", 0.1f);
  // The smallest positive float, about 1.4e-45, turns into 0 if it is stored as text with too few
  // digits.
  _store->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
  _store->SetFloat("Whole", 3.f);
  ASSERT_TRUE(_store->Save());

  auto store = Reopen();
  EXPECT_EQ(store->GetString("Text"), tricky);
  EXPECT_TRUE(store->HasKey("Empty"));
  // A stored empty string is a value, so the default must not replace it.
  EXPECT_EQ(store->GetString("Empty", "default"), "");
  EXPECT_EQ(store->GetInt("Max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->GetFloat("Tenth"), 0.1f);
  EXPECT_EQ(store->GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
  // A whole float stays a float: reading it as an int is a type mismatch.
  EXPECT_EQ(store->GetFloat("Whole"), 3.f);
  EXPECT_EQ(store->GetInt("Whole", -1), -1);
  EXPECT_TRUE(_log.Contains("Key \"Whole\" holds a float, not an int"));
}

TEST_P(KeyValueStoreTest, AWrongTypeReadsTheDefaultAndWarns) {
  _store->SetInt("ChestOpened_Wooden", 1);
  _store->SetString("PlayerProgress", "{}");
  EXPECT_EQ(_store->GetString("ChestOpened_Wooden", "x"), "x");
  EXPECT_EQ(_store->GetFloat("PlayerProgress", 1.f), 1.f);
  int warnings = 0;
  // The comparison yields 0 or 1, so the sum counts the warnings: one for each of the two
  // mismatched reads above.
  for (const auto& line : _log.Lines()) warnings += line.Level == LogLevel::Warning;
  EXPECT_EQ(warnings, 2);
  // Writing another type replaces the value and its type.
  _store->SetFloat("ChestOpened_Wooden", 0.5f);
  EXPECT_EQ(_store->GetFloat("ChestOpened_Wooden"), 0.5f);
}

TEST_P(KeyValueStoreTest, UnsavedWritesAreGoneAfterACrash) {
  _store->SetInt("Kept", 1);
  _store->SetInt("Changed", 1);
  _store->SetInt("Deleted", 1);
  ASSERT_TRUE(_store->Save());
  _store->SetInt("Changed", 2);
  _store->DeleteKey("Deleted");
  _store->SetString("New", "x");
  EXPECT_TRUE(_store->HasUnsavedChanges());
  EXPECT_EQ(_store->GetInt("Changed"), 2) << "unsaved writes are visible before the crash";

  auto store = Reopen();
  EXPECT_EQ(store->GetInt("Kept"), 1);
  EXPECT_EQ(store->GetInt("Changed"), 1);
  EXPECT_TRUE(store->HasKey("Deleted"));
  EXPECT_FALSE(store->HasKey("New"));
  // Loading saved values must not mark them as pending changes.
  EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_P(KeyValueStoreTest, DeletionsAreSavedLikeWrites) {
  _store->SetString("PlayerProfile", "a");
  // This key begins with the name of the one deleted below, so its survival shows that deletion
  // matches whole keys and not prefixes.
  _store->SetString("PlayerProfile_Backup", "b");
  _store->SetFloat("SFXVolume", 0.5f);
  ASSERT_TRUE(_store->Save());

  _store->DeleteKey("PlayerProfile");
  // Deleting an absent key is allowed and must not make the following save fail.
  _store->DeleteKey("NeverThere");
  _store->DeleteKey("SFXVolume");
  _store->SetFloat("SFXVolume", 0.25f);  // deleted then written again in one save
  ASSERT_TRUE(_store->Save());
  auto store = Reopen();
  EXPECT_FALSE(store->HasKey("PlayerProfile"));
  EXPECT_EQ(store->GetString("PlayerProfile_Backup"), "b");
  EXPECT_EQ(store->GetFloat("SFXVolume"), 0.25f);

  // The wipe and the write after it go into one save. The wipe has to be applied first, or
  // AfterWipe would be lost with the older keys.
  store->DeleteAll();
  store->SetInt("AfterWipe", 1);
  EXPECT_FALSE(store->HasKey("PlayerProfile_Backup"));
  ASSERT_TRUE(store->Save());
  // The previous store is held by this local, not by _store, so the assignment closes it after the
  // new one has opened.
  store = Reopen();
  EXPECT_EQ(store->Snapshot().size(), 1u);
  EXPECT_EQ(store->GetInt("AfterWipe"), 1);
}

TEST_P(KeyValueStoreTest, SaveWithNothingPendingWritesNothing) {
  EXPECT_TRUE(_store->Save());
  // Save reports success when there is nothing to do, but only a save that had changes is counted:
  // three calls in this test, one counted.
  EXPECT_EQ(_store->SaveCount(), 0);
  _store->SetInt("A", 1);
  EXPECT_TRUE(_store->Save());
  EXPECT_TRUE(_store->Save());
  EXPECT_EQ(_store->SaveCount(), 1);
}

// The name becomes the last part of the test name, after a slash, so it may hold only letters,
// digits and underscores. TempFolder turns that slash into an underscore.
INSTANTIATE_TEST_SUITE_P(BackEnds, KeyValueStoreTest, ::testing::ValuesIn(BACK_ENDS),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MemoryKeyValueStoreTest, AFailedSaveKeepsTheChangesForTheNextSave) {
  LogCapture log;
  MemoryKeyValueStore store;
  store.SetInt("WinCount", 3);
  // Set after the write, so the change is already pending when the save fails.
  store.Medium()->FailSaves = true;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("[MemoryKeyValueStore] Save failed"));
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_TRUE(store.Medium()->Saved.empty());

  store.Medium()->FailSaves = false;
  EXPECT_TRUE(store.Save());
  // Drops whatever was not saved, so reading 3 afterwards proves that the second Save reached the
  // medium.
  store.SimulateCrash();
  EXPECT_EQ(store.GetInt("WinCount"), 3);
}

}  // namespace
