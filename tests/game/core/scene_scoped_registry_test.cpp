/*
 * Fills a list that is reached through static calls, then destroys its entries or loads a scene
 * and reads back the count and handles. The list is shared between tests, so the fixture resets
 * the world and clears the list before each one. Destruction and scene loads are given one stepped
 * frame before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/core/scene_scoped_registry.h"

using namespace Engine;

namespace {

class Marker : public Component {};
using Registry = Project::Core::SceneScopedRegistry<Marker>;

class SceneScopedRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Registry::Clear();
  }
  Marker* Make(const char* name) { return CreateGameObject(name)->AddComponent<Marker>(); }
};

TEST_F(SceneScopedRegistryTest, KeepsOrderWithoutDuplicatesAndRemovesFirstOccurrence) {
  Marker* a = Make("A");
  Marker* b = Make("B");
  Registry::Register(a);
  Registry::Register(b);
  // Registering a again changes neither the count nor its place at index 0.
  Registry::Register(a);
  ASSERT_EQ(Registry::Count(), 2);
  EXPECT_EQ(Registry::Items()[0].Get(), a);
  EXPECT_EQ(Registry::Items()[1].Get(), b);

  Registry::Unregister(a);
  Registry::Unregister(a);  // absent: nothing happens
  ASSERT_EQ(Registry::Count(), 1);
  EXPECT_EQ(Registry::Items()[0].Get(), b);
}

TEST_F(SceneScopedRegistryTest, DestroyedEntryReadsNullUntilUnregistered) {
  Marker* a = Make("A");
  Registry::Register(a);
  Destroy(&a->GetGameObject());
  HeadlessDriver{}.StepFrames(1);
  // The count stays at 1 although the object is gone, so code that walks Items must check each
  // handle for null.
  ASSERT_EQ(Registry::Count(), 1);
  EXPECT_EQ(Registry::Items()[0].Get(), nullptr);
}

TEST_F(SceneScopedRegistryTest, SceneLoadEmptiesTheListEvenWithoutUnregistering) {
  SceneManager::Register("RegistryTestScene", [] {});
  Registry::Register(Make("A"));
  Marker* kept = Make("Kept");
  // This object survives the load, so an empty list afterwards shows that entries of living
  // objects are dropped too.
  DontDestroyOnLoad(&kept->GetGameObject());
  Registry::Register(kept);
  ASSERT_EQ(Registry::Count(), 2);
  ASSERT_TRUE(Registry::IsInitialized());

  SceneManager::LoadScene("RegistryTestScene");
  HeadlessDriver{}.StepFrames(1);
  // Also a unit kept across the load must register again in the new scene.
  EXPECT_EQ(Registry::Count(), 0);

  Registry::Register(kept);
  EXPECT_EQ(Registry::Count(), 1);
}

}  // namespace
