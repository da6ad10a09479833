/*
 * Covers switching between registered scenes and the rule that a service has one instance. A scene
 * is a name with a function that builds its objects. Immediate loads happen inside the call, while
 * ordinary loads and reloads are queued until the frame ends, so the tests step the driver before
 * looking for results.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/single_instance.h"
#include "engine/core/world.h"

using namespace Engine;

namespace {

// Claimed keeps the result of the claim made in Awake, so a test can tell the accepted instance
// from a rejected one.
class Service : public Component, public SingleInstance<Service> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "[Service]";
  static constexpr bool PERSISTENT = true;
  bool Claimed = false;

 protected:
  void Awake() override { Claimed = ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }
};

class Marker : public Component {};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    // Scene registrations are static and are not part of the world, so they need their own reset
    // before registering again.
    SceneManager::ResetState();
    SceneManager::Register("One", [] { CreateGameObject("OneThing")->AddComponent<Marker>(); });
    SceneManager::Register("Two", [] { CreateGameObject("TwoThing")->AddComponent<Marker>(); });
  }
  HeadlessDriver driver;
};

TEST_F(SceneTest, LoadIsDeferredToEndOfFrameAndNotifies) {
  std::vector<std::string> loaded;
  // Subscribed before the first load, otherwise "One" would be missing from the list.
  Subscription sub(SceneManager::OnSceneLoaded(), [&](const std::string& n) { loaded.push_back(n); });
  SceneManager::LoadSceneImmediate("One");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
  EXPECT_TRUE(SceneManager::LoadScene("Two"));
  EXPECT_NE(World::Current().FindByName("OneThing"), nullptr) << "nothing changes before the frame ends";
  driver.StepFrames(1);
  EXPECT_EQ(World::Current().FindByName("OneThing"), nullptr);
  EXPECT_NE(World::Current().FindByName("TwoThing"), nullptr);
  EXPECT_TRUE(SceneManager::ReloadScene());
  driver.StepFrames(1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two", "Two"}));
  // One marker only: the reload removed the old "TwoThing" before building the new one.
  EXPECT_EQ(FindObjectsByType<Marker>().size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
  // Must exist before the failing call, so that its message is captured.
  LogCapture cap;
  SceneManager::LoadSceneImmediate("One");
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  driver.StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
  EXPECT_TRUE(cap.Contains("[SceneManager] No scene named \"Nowhere\""));
}

TEST_F(SceneTest, SingleInstanceFindsCreatesAndRejectsNewcomers) {
  EXPECT_FALSE(Service::HasInstance());
  // Asking for the instance creates it when there is none; HasInstance above only looks.
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject().Name(), "[Service]");
  EXPECT_TRUE(first->Claimed);
  GameObject* dup = CreateGameObject("Duplicate");
  Handle<GameObject> hdup(dup);
  auto* second = dup->AddComponent<Service>();
  // Still readable, because the newcomer's object is destroyed at the end of the frame.
  EXPECT_FALSE(second->Claimed);
  driver.StepFrames(1);
  EXPECT_FALSE(hdup.IsAlive()) << "the newcomer destroys its own object";
  SceneManager::LoadSceneImmediate("One");
  // The rejected newcomer also ran ReleaseInstance on its way out, and that must not give up the
  // first one's claim.
  EXPECT_EQ(Service::Instance(), first) << "kept across scene loads";
}

}  // namespace
