/*
 * Runs the game's entry scene against different stored progress and checks which scene becomes
 * active. Each test prepares the in-memory store, or a progress manager with a forced scene, and
 * then calls RunEntry, which loads "Entry" and lets its controller choose. Preparation must come
 * first, because the choice is made while RunEntry steps its frames.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/player/entry_scene_controller.h"
#include "game/player/player_progress_manager.h"

using namespace Project::Player;

namespace {

class EntrySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    Engine::SceneManager::ResetState();
    store = &Engine::Store::UseMemory();
    for (const char* name : {"Tutorial", "MainMenu", "Arena"}) Engine::SceneManager::Register(name, [] {});
    // The other scenes are empty, since only their names matter; this one creates the controller
    // under test.
    Engine::SceneManager::Register("Entry", [] { Engine::CreateGameObject("Entry")->AddComponent<EntrySceneController>(); });
  }
  void TearDown() override { Engine::World::Reset(); }

  std::string RunEntry() {
    Engine::SceneManager::LoadSceneImmediate("Entry");
    // The controller and the scene change it asks for need frames to run before the active name is
    // read.
    Engine::HeadlessDriver{1 / 60.f}.StepFrames(2);
    return Engine::SceneManager::ActiveSceneName();
  }
  void Seed(const std::string& text) {
    store->SetString(PlayerProgressManager::PROGRESS_PREF_KEY, text);
    // Saved, as a previous run would have left it.
    store->Save();
  }

  Engine::MemoryKeyValueStore* store = nullptr;
};

TEST_F(EntrySceneTest, EmptyStoreSendsTheNewPlayerToTheTutorial) {
  Engine::LogCapture cap;
  EXPECT_EQ(RunEntry(), "Tutorial");
  EXPECT_TRUE(cap.Contains("[EntrySceneController] Tutorial not complete — loading Tutorial scene"));
  ASSERT_TRUE(PlayerProgressManager::HasInstance());
  EXPECT_EQ(PlayerProgressManager::Instance()->GetGameObject().Name(), "[PlayerProgressManager]");
}

TEST_F(EntrySceneTest, FinishedTutorialPartOneSendsThePlayerToTheMenu) {
  Seed(R"({"_tutorialPartOneComplete": true})");
  Engine::LogCapture cap;
  EXPECT_EQ(RunEntry(), "MainMenu");
  EXPECT_TRUE(cap.Contains("[EntrySceneController] Tutorial complete — loading MainMenu scene"));
}

TEST_F(EntrySceneTest, ACorruptRecordStillStartsTheGameInTheTutorial) {
  Seed("{broken");
  EXPECT_EQ(RunEntry(), "Tutorial");
  // The damaged text is left in place, not overwritten by a fresh record.
  EXPECT_EQ(store->GetString(PlayerProgressManager::PROGRESS_PREF_KEY), "{broken");
}

TEST_F(EntrySceneTest, AForcedSceneWinsOverTheFlags) {
  Seed(R"({"_tutorialPartOneComplete": true})");
  // Created inactive so that the forced scene is set before the manager starts. The seeded flag
  // alone would lead to "MainMenu".
  auto* go = Engine::World::Current().CreateGameObject("Progress", nullptr, false);
  go->AddComponent<PlayerProgressManager>()->_forceLoadScene = "Arena";
  go->SetActive(true);
  Engine::LogCapture cap;
  EXPECT_EQ(RunEntry(), "Arena");
  EXPECT_TRUE(cap.Contains("[EntrySceneController] Force loading scene: Arena"));
}

}  // namespace
