/*
 * Checks how PlayerProgressManager loads, overrides, saves and resets a PlayerProgress record kept
 * as text under one key of a store, along with the record's own text form. The fixture gives every
 * test a fresh world and memory store. Earlier data must be seeded before Create, because the
 * manager loads the record while being created. Tests then change the record through Progress,
 * save it directly or through pause and quit events, and compare what the store holds. Text that
 * cannot be read stays in place until a deliberate save, which first keeps it under a second key.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/player/player_progress_manager.h"

using namespace Project::Player;

namespace {

const char* KEY = PlayerProgressManager::PROGRESS_PREF_KEY;

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    store = &Engine::Store::UseMemory();
  }
  void TearDown() override { Engine::World::Reset(); }

  // The object starts inactive so that setup can fill in the manager's fields before activation
  // makes it load and act on them. Activating first would make the override and reset flags come
  // too late.
  PlayerProgressManager* Create(const std::function<void(PlayerProgressManager&)>& setup = {}) {
    auto* go = Engine::World::Current().CreateGameObject("Progress", nullptr, false);
    auto* m = go->AddComponent<PlayerProgressManager>();
    if (setup) setup(*m);
    go->SetActive(true);
    return m;
  }
  // Saving here adds to the store's save count, so a test that counts saves after seeding must
  // take its baseline after this call.
  void Seed(const std::string& text) {
    store->SetString(KEY, text);
    store->Save();
  }

  Engine::MemoryKeyValueStore* store = nullptr;
};

TEST_F(ProgressTest, StoredTextIsTheFourMembersIndentedInOrder) {
  PlayerProgress p;
  p.SetTutorialPartTwoComplete(true);
  p.SetWinCount(3);
  EXPECT_EQ(p.ToJson(),
            "{\n    \"_tutorialPartOneComplete\": false,\n    \"_tutorialPartTwoComplete\": true,\n"
            "    \"_tutorialPartThreeComplete\": false,\n    \"_winCount\": 3\n}");
}

TEST_F(ProgressTest, MissingMembersKeepDefaultsAndUnreadableTextGivesADefaultRecord) {
  // One known field is enough for a readable record; the missing ones keep their defaults and the
  // unknown one is ignored.
  PlayerProgress partial = PlayerProgress::FromJson(R"({"_tutorialPartOneComplete": true, "_other": 2})");
  EXPECT_TRUE(partial.TutorialPartOneComplete());
  EXPECT_FALSE(partial.TutorialPartTwoComplete());
  EXPECT_FALSE(partial.TutorialPartThreeComplete());
  EXPECT_EQ(partial.WinCount(), 0);

  Engine::LogCapture cap;
  std::string error;
  // Failure is reported through the error text and the log, while the returned record is still
  // usable and holds the defaults.
  PlayerProgress bad = PlayerProgress::FromJson("{\"_winCount\": ", &error);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(bad.WinCount(), 0);
  EXPECT_TRUE(cap.Contains("[PlayerProgress] Failed to deserialize: "));
}

TEST_F(ProgressTest, ACorruptRecordIsReportedAndOnlyADeliberateSaveReplacesIt) {
  // The closing brace is missing, so the text cannot be parsed even though a win count of 4 is
  // visible in it.
  Seed("{\"_winCount\": 4");
  Engine::LogCapture cap;
  auto* m = Create();
  EXPECT_TRUE(cap.Contains("[PlayerProgress] Failed to deserialize: "));
  EXPECT_FALSE(m->Progress().TutorialPartOneComplete());
  EXPECT_TRUE(m->StoredTextUnreadable());

  // Pause and quit normally save. Here that would put a default record over the damaged text, so
  // both must leave it alone while the manager is marked as unreadable.
  Engine::World::Current().SendApplicationPause(true);
  Engine::World::Current().SendApplicationQuit();
  EXPECT_EQ(store->GetString(KEY), "{\"_winCount\": 4");

  m->Progress().SetWinCount(1);
  m->Save();
  EXPECT_EQ(PlayerProgress::FromJson(store->GetString(KEY)).WinCount(), 1);
  // The damaged text is kept unchanged under its own key, so the deliberate save loses nothing.
  EXPECT_EQ(store->Medium()->Saved.at(PlayerProgressManager::UNREADABLE_PROGRESS_KEY),
            Engine::StoreValue(std::string("{\"_winCount\": 4")));
  EXPECT_FALSE(m->StoredTextUnreadable());
}

// Valid JSON that is not a whole progress record is unreadable too: defaults are used, the
// warning names the key and the field, and only a deliberate save replaces (and keeps aside) it.
TEST_F(ProgressTest, ARecordOfTheWrongShapeTypesOrSizeIsUnreadable) {
  // Each text is paired with the reason the warning must give. The run of braces is not valid JSON
  // either, yet the depth limit is the expected reason, so depth has to be caught first. The last
  // text holds 2 << 20 = 2097152 letters, over the limit of 1048576.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"_winCount": "1"})", R"(field "_winCount": expected an integer)"},
      {R"({"_tutorialPartOneComplete": 1})", R"(field "_tutorialPartOneComplete": expected true or false)"},
      {R"({"wins": 3})", R"(none of the record's fields is there (it holds "wins"))"},
      {R"([true, true, true, 3])", "expected a JSON object"},
      {"{\"_winCount\": 2, \"x\": " + std::string(100000, '{') + std::string(100000, '}') + "}",
       "nested deeper than 200 levels"},
      {"{\"_winCount\": 2, \"x\": \"" + std::string(2 << 20, 'w') + "\"}", "more than the 1048576 a save may hold"},
  };
  for (const auto& [text, reason] : cases) {
    // Some texts are megabytes long, so only the first 60 characters label a failure.
    SCOPED_TRACE(text.substr(0, 60));
    // SetUp runs once for the whole test, so each case renews the world and store itself;
    // otherwise the text kept aside by the previous case would still be there.
    Engine::World::Reset();
    store = &Engine::Store::UseMemory();
    Seed(text);
    Engine::LogCapture cap;
    auto* m = Create();
    EXPECT_EQ(m->Progress().WinCount(), 0);
    EXPECT_FALSE(m->Progress().TutorialPartOneComplete());
    EXPECT_TRUE(cap.Contains("[PlayerProgressManager] Unreadable text of \"PlayerProgress\" ("))
        << (cap.Lines().empty() ? "" : cap.Lines().back().Text.substr(0, 300));
    EXPECT_TRUE(cap.Contains(reason));
    Engine::World::Current().SendApplicationQuit();
    EXPECT_EQ(store->GetString(KEY), text) << "quitting does not replace it";
    m->Save();
    EXPECT_EQ(store->GetString(PlayerProgressManager::UNREADABLE_PROGRESS_KEY), text);
  }
}

TEST_F(ProgressTest, OverridesReplaceTheLoadedValuesInMemoryOnly) {
  Seed(R"({"_winCount": 2})");
  // Taken after seeding, so the later comparison shows that applying the overrides saved nothing.
  const int saves = store->SaveCount();
  auto* m = Create([](PlayerProgressManager& p) {
    p._enableProgressOverrides = true;
    p._winCount = 5;
  });
  EXPECT_EQ(m->Progress().WinCount(), 5);
  EXPECT_EQ(store->SaveCount(), saves);
  EXPECT_EQ(PlayerProgress::FromJson(store->GetString(KEY)).WinCount(), 2);
}

TEST_F(ProgressTest, WithoutOverridesTheFieldsMirrorTheStoredRecord) {
  Seed(R"({"_tutorialPartThreeComplete": true, "_winCount": 7})");
  // With overrides off, the fields are output only: the 99 set before activation is replaced by
  // the stored 7.
  auto* m = Create([](PlayerProgressManager& p) { p._winCount = 99; });
  EXPECT_EQ(m->Progress().WinCount(), 7);
  EXPECT_EQ(m->_winCount, 7);
  EXPECT_TRUE(m->_tutorialPartThreeComplete);
}

TEST_F(ProgressTest, ResetFlagStoresTheDefaultRecordAtStart) {
  Seed(R"({"_tutorialPartOneComplete": true, "_winCount": 9})");
  Create([](PlayerProgressManager& p) { p._resetProgressOnStart = true; });
  EXPECT_EQ(store->Medium()->Saved.at(KEY), Engine::StoreValue(PlayerProgress{}.ToJson()));
}

TEST_F(ProgressTest, EachWinIsSavedAtOnce) {
  auto* m = Create();
  for (int i = 0; i < 2; ++i) {
    m->Progress().SetWinCount(m->Progress().WinCount() + 1);
    m->Save();
  }
  // No pause or quit comes before the crash, so a stored count of 2 can only come from the
  // explicit saves.
  store->SimulateCrash();
  EXPECT_EQ(PlayerProgress::FromJson(store->GetString(KEY)).WinCount(), 2);
}

TEST_F(ProgressTest, ResetAllAndDeveloperCommands) {
  auto* m = Create();
  m->DevCompleteTutorialPartOne();
  EXPECT_TRUE(PlayerProgress::FromJson(store->GetString(KEY)).TutorialPartOneComplete());
  m->DevResetAllProgress();
  EXPECT_FALSE(m->Progress().TutorialPartOneComplete());
  // The manager's mirrored field must be reset along with the record and the stored text, or the
  // three would disagree.
  EXPECT_FALSE(m->_tutorialPartOneComplete);
  EXPECT_FALSE(PlayerProgress::FromJson(store->GetString(KEY)).TutorialPartOneComplete());
}

TEST_F(ProgressTest, PauseSavesEvenWithoutChanges) {
  Create();
  Engine::World::Current().SendApplicationPause(true);
  // Exactly one save: creating the manager on an empty store writes nothing, and the pause writes
  // the default record.
  EXPECT_EQ(store->SaveCount(), 1);
  EXPECT_TRUE(store->HasKey(KEY));
}

}  // namespace
