// Between the menu and a battle: BATTLE goes through the search into a battle that opens its
// shutters on the found opponent, and the way back closes them over the battle and opens
// them over the menu.
#include "engine/core/time.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/scenes/scene_names.h"
#include "game/ui/match_result_popup.h"
#include "game/ui/matchmaking_state.h"
#include "game/ui/section_unlock_controller.h"
#include "game/ui/section_unlock_manager.h"
#include "game/ui/shutter_controller.h"
#include "scene_test_fixture.h"

using Project::Scenes::MatchOutcomeReporter;
using Project::UI::MatchmakingState;
using Project::UI::ShutterController;
namespace SceneNames = Project::Scenes::SceneNames;

namespace {

// Adds the static matchmaking and shutter state to what the base fixture resets. Statics outlive a
// scene load, so a value left by one test could otherwise decide how the next one's first scene
// opens.
class MenuFlowTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    MatchmakingState::Clear();
    ShutterController::NextSceneStartsClosed = false;
  }
  void TearDown() override {
    MatchmakingState::Clear();
    GameSceneTest::TearDown();
  }
  // Steps until the battle is loaded; false when it never is.
  bool ReachBattle() {
    // The limit is 1200 frames, 20 simulated seconds at the fixture's 60 steps a second. Stepping
    // stops at the check that finds a reporter, so callers see the battle at its very start.
    return driver.StepUntil([] { return Engine::FindFirstObjectByType<MatchOutcomeReporter>() != nullptr; }, 60 * 20);
  }
};

TEST_F(MenuFlowTest, BattleFromTheMenuSearchesThenOpensTheBattleOnTheFoundOpponent) {
  Register(/*autoplay=*/true);
  Engine::Random::Seed(4);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::MAIN_MENU);
  ASSERT_TRUE(ReachBattle()) << "the menu's autoplayer pressed BATTLE and the search led to a battle";
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), SceneNames::DESERT_LANDS);
  EXPECT_FALSE(MatchmakingState::OpponentName.empty());
  EXPECT_GE(MatchmakingState::OpponentLevel, 1);

  driver.StepFrames(1);
  auto* shutters = Engine::FindFirstObjectByType<ShutterController>();
  ASSERT_NE(shutters, nullptr);
  EXPECT_TRUE(shutters->IsClosed()) << "the battle starts behind the shutters";
  // The flag is already down one frame into the battle, so a later scene does not inherit it.
  EXPECT_FALSE(MatchmakingState::CameFromMatchmaking);
  driver.StepSeconds(1.f);
  EXPECT_TRUE(shutters->IsOpen());
}

TEST_F(MenuFlowTest, AutoplayClosesASectionCelebrationBeforePressingBattle) {
  Register(/*autoplay=*/true);
  // The unlock comes before the load so that it is already recorded when the menu starts. Reaching
  // the battle afterwards shows that the open celebration did not hold the autoplayer up.
  Project::SectionUnlockManager::Unlock(Project::SectionUnlockManager::Section::WarRoom);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::MAIN_MENU);
  driver.StepFrames(1);
  auto* celebration = Engine::FindFirstObjectByType<Project::SectionUnlockController>();
  ASSERT_NE(celebration, nullptr);
  EXPECT_TRUE(celebration->IsShowing());
  EXPECT_TRUE(ReachBattle());
}

TEST_F(MenuFlowTest, TheWayBackClosesTheShuttersOverTheBattleAndOpensThemOverTheMenu) {
  // Without the autoplayer, the test itself decides when Continue happens.
  Register(/*autoplay=*/false);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
  driver.StepFrames(2);
  auto* battleShutters = Engine::FindFirstObjectByType<ShutterController>();
  ASSERT_NE(battleShutters, nullptr);
  EXPECT_TRUE(battleShutters->IsOpen()) << "a battle loaded directly leaves its shutters open";

  Engine::FindFirstObjectByType<Project::UI::MatchResultPopup>()->Continue();
  // 0.3 seconds is 18 frames, a point where the shutters are still moving and the scene has yet to
  // change; the wait below allows 60 frames more.
  driver.StepSeconds(0.3f);
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), SceneNames::DESERT_LANDS) << "the shutters close first";
  EXPECT_TRUE(battleShutters->IsAnimating());
  ASSERT_TRUE(driver.StepUntil([] { return Engine::SceneManager::ActiveSceneName() == SceneNames::MAIN_MENU; }, 60));

  driver.StepFrames(1);
  auto* menuShutters = Engine::FindFirstObjectByType<ShutterController>();
  ASSERT_NE(menuShutters, nullptr);
  EXPECT_TRUE(menuShutters->IsClosed()) << "the menu starts behind the same shutters";
  driver.StepSeconds(1.f);
  EXPECT_TRUE(menuShutters->IsOpen());

  // A menu reached any other way shows at once.
  Engine::SceneManager::LoadSceneImmediate(SceneNames::MAIN_MENU);
  // One frame is the same wait after which the returning menu was still closed, so open shutters
  // here show that the closed start applied to that one load.
  driver.StepFrames(1);
  EXPECT_TRUE(Engine::FindFirstObjectByType<ShutterController>()->IsOpen());
}

}  // namespace
