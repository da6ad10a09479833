/*
 * Tests how the player's profile is loaded, changed, saved and recovered, using an in-memory store
 * that can simulate a crash or a failed write. Saved state moves through two main keys: a save
 * writes the current profile and shifts the previous readable text to the backup, while unreadable
 * texts go to keys of their own. Tests seed the store first, then create the manager, whose load
 * runs on activation, and compare the recorded events with what the store holds. Operations save
 * by default; passing false as the last argument leaves the change in memory only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/player/player_profile_manager.h"

using namespace Project::Player;

namespace {

// Small record used as extension data, with a count that tells one saved version from another.
struct Note {
  int Count = 0;
  ENGINE_JSON_RECORD(Note, Count);
};

const char* MAIN = PlayerProfileManager::PROFILE_PREF_KEY;
const char* BACKUP = PlayerProfileManager::PROFILE_BACKUP_KEY;

// Builds stored text through the real profile class, so it stays readable if the format changes.
std::string ProfileText(const std::string& id, int coins) {
  PlayerProfile p;
  p.SetBattleId(id);
  p.SetCoins(coins);
  return p.ToJson();
}

// Fixture that gives each test an empty world, no config and a fresh store. Events go into one
// list of strings, so a test can check their order across different kinds.
class ProfileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    Engine::Config::Clear();
    store = &Engine::Store::UseMemory();
  }
  void TearDown() override { Engine::World::Reset(); }

  // Stores texts as a previous run would have saved them.
  void Seed(const std::vector<std::pair<const char*, std::string>>& values) {
    for (auto& [k, v] : values) store->SetString(k, v);
    store->Save();
    savesBefore = store->SaveCount();
  }

  // Creates the manager with its events recorded from the very first load.
  PlayerProfileManager* Create(std::optional<PlayerProfileConfig> config = std::nullopt) {
    // Created inactive because the profile loads on activation. The listeners below are attached
    // in between, otherwise the first "Loaded" would be missed.
    auto* go = Engine::World::Current().CreateGameObject("Profiles", nullptr, false);
    auto* m = go->AddComponent<PlayerProfileManager>(std::move(config));
    m->OnProfileLoaded.Add([this](PlayerProfile&) { events.push_back("Loaded"); });
    m->OnProfileSaved.Add([this](PlayerProfile&) { events.push_back("Saved"); });
    m->OnProfileChanged.Add([this](PlayerProfile&) { events.push_back("Changed"); });
    m->OnCoinsChanged.Add([this](int a, int b) { events.push_back("Coins " + std::to_string(a) + "->" + std::to_string(b)); });
    m->OnGemsChanged.Add([this](int a, int b) { events.push_back("Gems " + std::to_string(a) + "->" + std::to_string(b)); });
    m->OnLevelChanged.Add([this](int a, int b) { events.push_back("Level " + std::to_string(a) + "->" + std::to_string(b)); });
    m->OnXPChanged.Add([this](int a, int b) { events.push_back("XP " + std::to_string(a) + "->" + std::to_string(b)); });
    m->OnBattleIdChanged.Add([this](const std::string& a, const std::string& b) { events.push_back("Id " + a + "->" + b); });
    go->SetActive(true);
    return m;
  }

  Engine::MemoryKeyValueStore* store = nullptr;
  std::vector<std::string> events;
  int savesBefore = 0;
};

// A default profile alone is not worth a write: it raises no save and leaves no unsaved changes,
// so the store stays untouched until the player's data really changes.
TEST_F(ProfileManagerTest, FirstLaunchCreatesADefaultProfileAndWritesNothing) {
  auto* m = Create();
  EXPECT_EQ(events, (std::vector<std::string>{"Loaded"}));
  EXPECT_EQ(m->BattleId(), "Player");
  EXPECT_EQ(m->PlayerLevel(), 1);
  EXPECT_EQ(m->Coins(), 0);
  EXPECT_EQ(m->Gems(), 0);
  EXPECT_EQ(m->CurrentXP(), 0);
  EXPECT_TRUE(m->Profile().ExtensionKeys().empty());
  EXPECT_TRUE(m->IsInitialized());
  EXPECT_FALSE(m->HasUnsavedChanges());
  EXPECT_EQ(store->SaveCount(), 0);
  EXPECT_FALSE(store->HasKey(MAIN));
}

// Out-of-range config values are raised to the lowest allowed one: level 0 becomes 1 and -2 gems
// become 0.
TEST_F(ProfileManagerTest, ConfigSuppliesTheNewPlayerDefaultsWithClamping) {
  PlayerProfileConfig config;
  config._defaultBattleId = "Squire";
  config._defaultLevel = 0;
  config._startingCoins = 500;
  config._startingGems = -2;
  auto* m = Create(config);
  EXPECT_EQ(m->BattleId(), "Squire");
  EXPECT_EQ(m->PlayerLevel(), 1);
  EXPECT_EQ(m->Coins(), 500);
  EXPECT_EQ(m->Gems(), 0);
}

TEST_F(ProfileManagerTest, AccessorCreatesThePersistentNamedInstanceOnceAndUsesTheLoadedConfig) {
  // Has to be loaded before the first Instance call, since that call creates the manager and its
  // default profile.
  auto loaded = Engine::Config::LoadText(R"({"PlayerProfileConfig": [{"name": "Main", "DefaultBattleId": "Knight"}]})");
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  PlayerProfileManager* m = PlayerProfileManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetGameObject().Name(), "[PlayerProfileManager]");
  EXPECT_TRUE(m->GetGameObject().IsPersistent());
  EXPECT_EQ(m->BattleId(), "Knight");
  EXPECT_EQ(PlayerProfileManager::Instance(), m);

  // A second manager gives way to the first. Two live ones would hold separate profiles and
  // overwrite each other's saves.
  auto* second = Engine::CreateGameObject("Second")->AddComponent<PlayerProfileManager>();
  EXPECT_TRUE(second->GetGameObject().IsMarkedForDestruction());
  EXPECT_EQ(PlayerProfileManager::Instance(), m);
}

TEST_F(ProfileManagerTest, CorruptMainFallsBackToTheBackupAndTheNextSaveKeepsThatBackup) {
  const std::string good = ProfileText("Saved", 70);
  // The main text is cut off in the middle of the object, as an interrupted write might leave it.
  Seed({{MAIN, "{\"_coins\": 9"}, {BACKUP, good}});
  Engine::LogCapture cap;
  auto* m = Create();
  EXPECT_TRUE(cap.Contains("[PlayerProfileManager] Failed to load profile, attempting backup..."));
  EXPECT_TRUE(cap.Contains("[PlayerProfile] Failed to deserialize: "));
  EXPECT_EQ(m->BattleId(), "Saved");
  EXPECT_EQ(m->Coins(), 70);
  // The unreadable text was put aside durably before anything else was written.
  EXPECT_EQ(store->Medium()->Saved.count(PlayerProfileManager::UNREADABLE_PROFILE_KEY), 1u);

  // The corrupt text never becomes the backup: it is kept aside, and the good backup stays
  // until a readable save replaces it.
  m->SaveProfile();
  EXPECT_EQ(store->GetString(BACKUP), good);
  EXPECT_EQ(store->GetString(MAIN), m->Profile().ToJson());
  EXPECT_EQ(store->GetString(PlayerProfileManager::UNREADABLE_PROFILE_KEY), "{\"_coins\": 9");
  // Now the main text is readable, so the next save may move it to the backup, replacing the older
  // good one.
  const std::string first = store->GetString(MAIN);
  m->AddCoins(5);
  EXPECT_EQ(store->GetString(BACKUP), first);
}

// Valid JSON that is not a whole profile counts as unreadable, like unparsable text: it is
// kept aside, the good backup is used and stays the backup, and the warning names the key
// and the field.
TEST_F(ProfileManagerTest, ARecordOfTheWrongShapeTypesOrSizeIsUnreadable) {
  struct Case {
    std::string Text;
    std::string Reason;
  };
  // 100,000 nested arrays against a limit of 200. The text is well-formed, so depth alone makes it
  // unreadable, and the loader has to refuse it without running out of stack.
  const std::string deep = "{\"_battleId\": \"Deep\", \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 40 << 20 is 41,943,040 letters, far over the limit of 1,048,576 bytes. The expected message
  // quotes the exact size, which is why it is built from huge.size().
  const std::string huge = "{\"_battleId\": \"" + std::string(40 << 20, 'a') + "\"}";
  const Case cases[] = {
      {R"({"x": 1})", R"(none of the record's fields is there (it holds "x"))"},
      {R"({})", "an empty object holds none of the record's fields"},
      {R"([{"_coins": 5}])", "expected a JSON object"},
      {R"("Saved")", "expected a JSON object"},
      {R"({"_battleId": "A", "_coins": "500"})", R"(field "_coins": expected an integer)"},
      {R"({"_battleId": 7})", R"(field "_battleId": expected a string)"},
      {R"({"_playerLevel": 1e20})", R"(field "_playerLevel": expected an integer from)"},
      {R"({"_gems": 2.5})", R"(field "_gems": expected an integer)"},
      {R"({"_extensionKeys": "CardCollection"})", R"(field "_extensionKeys": expected an array)"},
      {R"({"_extensionKeys": ["Deck"], "_extensionValues": [{"Count": 1}]})",
       R"(field "_extensionValues[0]": expected a string)"},
      {deep, "nested deeper than 200 levels"},
      {huge, "the text is " + std::to_string(huge.size()) + " bytes long, more than the 1048576 a save may hold"},
  };
  const std::string good = ProfileText("Saved", 70);
  for (const Case& c : cases) {
    // Shortened because two of the texts are far too long to print on a failure.
    SCOPED_TRACE(c.Text.substr(0, 60));
    // Each case needs its own world and store; otherwise the manager and the set-aside text of the
    // previous case would still be there.
    Engine::World::Reset();
    store = &Engine::Store::UseMemory();
    Seed({{MAIN, c.Text}, {BACKUP, good}});
    Engine::LogCapture cap;
    auto* m = Create();
    EXPECT_EQ(m->BattleId(), "Saved");
    EXPECT_EQ(m->Coins(), 70);
    // The closing bracket is left off so that a reason may be just the beginning of the message,
    // as with the integer range.
    EXPECT_TRUE(cap.Contains("[PlayerProfileManager] Unreadable text of \"PlayerProfile\" (" + c.Reason))
        << (cap.Lines().empty() ? "" : cap.Lines().back().Text.substr(0, 300));
    EXPECT_EQ(store->Medium()->Saved.count(PlayerProfileManager::UNREADABLE_PROFILE_KEY), 1u);
    // Triggers a save on top of the recovered profile: 70 + 1 = 71 in the main text, with the
    // backup unchanged.
    m->AddCoins(1);
    EXPECT_EQ(store->GetString(BACKUP), good) << "the bad text never replaces the good backup";
    EXPECT_EQ(store->GetString(PlayerProfileManager::UNREADABLE_PROFILE_KEY), c.Text);
    EXPECT_EQ(PlayerProfile::FromJson(store->GetString(MAIN))->Coins(), 71);
  }
}

// Each bad text has its own key to be kept under. Two saves are made because the second one also
// writes the backup, so by then both original places have been reused.
TEST_F(ProfileManagerTest, BothTextsUnreadableGiveADefaultProfileAndNeitherTextIsLost) {
  Seed({{MAIN, "not json"}, {BACKUP, "[also not"}});
  auto* m = Create();
  EXPECT_EQ(m->BattleId(), "Player");
  m->AddCoins(10);
  m->AddCoins(10);
  EXPECT_EQ(store->GetString(PlayerProfileManager::UNREADABLE_PROFILE_KEY), "not json");
  EXPECT_EQ(store->GetString(PlayerProfileManager::UNREADABLE_BACKUP_KEY), "[also not");
}

// The backup is consulted only when a main text exists but cannot be read. With no main text the
// player counts as new, so the old 40 coins are not brought back.
TEST_F(ProfileManagerTest, AbsentMainIgnoresTheBackup) {
  Seed({{BACKUP, ProfileText("Old", 40)}});
  auto* m = Create();
  EXPECT_EQ(m->BattleId(), "Player");
  EXPECT_EQ(m->Coins(), 0);
}

TEST_F(ProfileManagerTest, ReloadingWithAnAbsentMainKeepsTheLiveProfileSubscribedOnce) {
  auto* m = Create();
  // Left unsaved so that the main key stays absent for the reload.
  m->AddCoins(3, false);
  m->LoadProfile();
  EXPECT_EQ(m->Coins(), 3);
  events.clear();
  m->AddCoins(1, false);
  // One change gives one pair of events. If the reload had subscribed to the profile again, each
  // would appear twice.
  EXPECT_EQ(events, (std::vector<std::string>{"Changed", "Coins 3->4"}));
}

// Listeners can rely on this order: the general change first, then the specific event with old and
// new values, then "Saved" once the data is written. Calls that pass false stop before the save.
TEST_F(ProfileManagerTest, EachOperationRaisesChangeThenItsEventThenSaves) {
  auto* m = Create();
  events.clear();
  m->AddCoins(5);
  m->SpendCoins(2);
  m->AddGems(3, false);
  m->LevelUp(false);
  m->SetXP(12, false);
  m->SetBattleId("Rook", false);
  EXPECT_EQ(events, (std::vector<std::string>{"Changed", "Coins 0->5", "Saved", "Changed", "Coins 5->3", "Saved",
                                              "Changed", "Gems 0->3", "Changed", "Level 1->2", "Changed", "XP 0->12",
                                              "Changed", "Id Player->Rook"}));
  EXPECT_TRUE(m->HasUnsavedChanges());
}

// Covers refusals (zero or negative amounts, spending 10 with only 9, blank IDs) and calls that
// change nothing. Setting level 0 belongs to the latter, as it is clamped to 1, the level already
// held.
TEST_F(ProfileManagerTest, RefusedAndUnchangedOperationsRaiseAndSaveNothing) {
  auto* m = Create();
  m->SetCoins(9);
  events.clear();
  const int saves = store->SaveCount();
  EXPECT_FALSE(m->AddCoins(0));
  EXPECT_FALSE(m->AddCoins(-5));
  EXPECT_FALSE(m->SpendCoins(10));
  EXPECT_EQ(m->Coins(), 9);
  m->SetCoins(9);
  m->SetLevel(1);
  m->SetLevel(0);
  m->ResetXP();
  m->AddLevels(0);
  m->SetBattleId("   ");
  m->SetBattleId("");
  m->SetBattleId("Player");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(store->SaveCount(), saves);
}

TEST_F(ProfileManagerTest, ClampingSettersAndLevelEventsThatAlwaysFire) {
  auto* m = Create();
  m->SetCoins(4, false);
  m->SetCoins(-3, false);
  EXPECT_EQ(m->Coins(), 0);
  m->SetGems(-1, false);
  EXPECT_EQ(m->Gems(), 0);
  m->SetLevel(5, false);
  m->SetLevel(0, false);
  EXPECT_EQ(m->PlayerLevel(), 1);
  events.clear();
  m->LevelUp(false);
  // Two levels at once raise a single event from 2 to 4, not one per level, so a listener that
  // pays per level must use both values.
  m->AddLevels(2, false);
  EXPECT_EQ(events, (std::vector<std::string>{"Changed", "Level 1->2", "Changed", "Level 2->4"}));
}

TEST_F(ProfileManagerTest, SavesRotateTheBackupOneGenerationBack) {
  auto* m = Create();
  m->AddCoins(1);
  // The first save has no earlier main text to move, so no backup exists yet.
  EXPECT_FALSE(store->HasKey(BACKUP));
  const std::string first = store->GetString(MAIN);
  m->AddCoins(1);
  EXPECT_EQ(store->GetString(BACKUP), first);
  m->ResetProfile(true);
  EXPECT_EQ(m->Coins(), 0);
  // The saved reset shifted the profile with 1 + 1 = 2 coins to the backup, so one generation back
  // is still there.
  EXPECT_EQ(PlayerProfile::FromJson(store->GetString(BACKUP))->Coins(), 2);
}

TEST_F(ProfileManagerTest, ASaveIsWholeOrAbsentAcrossACrash) {
  auto* m = Create();
  m->AddCoins(100);
  // The second save: main now holds 100 coins and the extension, and the backup is the first save,
  // with 100 coins and no extension.
  m->SetExtension("CardCollection", Note{3});
  // Changes made but not yet saved when the process dies.
  m->AddCoins(50, false);
  m->SetExtension("CardCollection", Note{4}, false);
  m->SetBattleId("Lost", false);
  store->SimulateCrash();
  // The manager still holds the unsaved changes in memory, so the world must go too, or Create
  // would not start from the stored text.
  Engine::World::Reset();

  auto* reloaded = Create();
  EXPECT_EQ(reloaded->Coins(), 100);
  EXPECT_EQ(reloaded->BattleId(), "Player");
  EXPECT_EQ(reloaded->GetExtension("CardCollection", Note{}).Count, 3);
  // Main and backup were committed together by each save.
  EXPECT_EQ(PlayerProfile::FromJson(store->GetString(BACKUP))->Coins(), 100);
  // The backup is exactly one save behind the main text. A half-finished save would leave the two
  // out of step.
  EXPECT_FALSE(PlayerProfile::FromJson(store->GetString(BACKUP))->HasExtension("CardCollection"));
}

// When the store cannot write, the change stays in memory and remains marked unsaved so a later
// save can retry it, and no "Saved" event is raised.
TEST_F(ProfileManagerTest, AFailedStoreSaveKeepsTheOldProfileOnDisk) {
  auto* m = Create();
  m->AddCoins(10);
  store->Medium()->FailSaves = true;
  Engine::LogCapture cap;
  events.clear();
  m->AddCoins(5);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Saved"), 0);
  EXPECT_TRUE(m->HasUnsavedChanges());
  EXPECT_TRUE(cap.Contains("[PlayerProfileManager] Profile could not be written"));
  store->SimulateCrash();
  // Lets the store work again for the reload, which must find the 10 coins of the last good save
  // and not 15.
  store->Medium()->FailSaves = false;
  Engine::World::Reset();
  EXPECT_EQ(Create()->Coins(), 10);
}

// These events are the last chance to keep changes made without a save. With nothing unsaved the
// store is not touched, so repeated pauses cost no writes.
TEST_F(ProfileManagerTest, PauseAndQuitSaveOnlyUnsavedChanges) {
  auto* m = Create();
  Engine::World::Current().SendApplicationPause(true);
  EXPECT_EQ(store->SaveCount(), 0);
  m->AddGems(2, false);
  Engine::World::Current().SendApplicationPause(true);
  EXPECT_EQ(store->SaveCount(), 1);
  EXPECT_FALSE(m->HasUnsavedChanges());
  m->AddGems(2, false);
  Engine::World::Current().SendApplicationQuit();
  EXPECT_EQ(store->SaveCount(), 2);
  // Both gains of 2 gems reached the store, one through the pause and one through the quit.
  EXPECT_EQ(PlayerProfile::FromJson(store->GetString(MAIN))->Gems(), 4);
}

TEST_F(ProfileManagerTest, DeleteSavedDataRemovesBothKeysAndKeepsTheLiveProfile) {
  auto* m = Create();
  m->AddCoins(1);
  // A second save, so that the backup key exists and its removal can be checked.
  m->AddCoins(1);
  m->DeleteSavedData();
  EXPECT_FALSE(store->HasKey(MAIN));
  EXPECT_FALSE(store->HasKey(BACKUP));
  // Looks at the medium beneath the store: the removal must already be saved, or the profile would
  // return after a crash.
  EXPECT_EQ(store->Medium()->Saved.count(MAIN), 0u);
  EXPECT_EQ(m->Coins(), 2);
}

// The return value tells whether the key was there, and the save depends on it: "B" costs no write
// and "A" exactly one.
TEST_F(ProfileManagerTest, RemoveExtensionSavesOnlyWhenSomethingWasRemoved) {
  auto* m = Create();
  m->SetExtension("A", Note{1});
  const int saves = store->SaveCount();
  EXPECT_FALSE(m->RemoveExtension("B"));
  EXPECT_EQ(store->SaveCount(), saves);
  EXPECT_TRUE(m->RemoveExtension("A"));
  EXPECT_EQ(store->SaveCount(), saves + 1);
}

}  // namespace
