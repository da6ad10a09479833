// What a won match pays reaches the profile: the result popup lists the rewards, Collect
// queues them, and the main menu grants them and says what it gave.
#include "engine/core/time.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"
#include "game/meta/match_reward_controller.h"
#include "game/meta/match_reward_processor.h"
#include "game/meta/reward_collection_queue.h"
#include "game/player/player_profile_manager.h"
#include "game/scenes/scene_names.h"
#include "game/ui/match_result_popup.h"
#include "game/ui/reward_summary_popup.h"
#include "scene_test_fixture.h"

namespace SceneNames = Project::Scenes::SceneNames;
using Project::Meta::MatchRewardProcessor;
using Project::Player::PlayerProfileManager;

namespace {

class MatchRewardsFlowTest : public GameSceneTest {};

int CountNamed(const char* name) {
  int n = 0;
  for (const auto& go : Engine::World::Current().Objects())
    if (go->Name() == name && go->ActiveInHierarchy()) ++n;
  return n;
}

TEST_F(MatchRewardsFlowTest, AWonMatchEndsWithItsCoinsAndExperienceInTheProfileOnceTheMenuHasProcessedIt) {
  Register(/*autoplay=*/false);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
  driver.StepSeconds(1.f);
  auto* profiles = PlayerProfileManager::Instance();
  const int coins = profiles->Coins();
  const int xp = profiles->CurrentXP();

  Project::Combat::KingTarget::EnemyKing()->GetGameObject().GetComponent<Project::Combat::UnitHealth>()->TakeDamage(1e9f);
  auto* popup = Engine::FindFirstObjectByType<Project::UI::MatchResultPopup>();
  ASSERT_TRUE(driver.StepUntil([popup] { return popup->IsShown(); }, 60 * 30));
  EXPECT_TRUE(popup->PlayerWon());
  const auto& pending = Engine::FindFirstObjectByType<Project::Meta::MatchRewardController>()->PendingRewards();
  ASSERT_GE(pending.size(), 2u);  // the win's coins and experience, and coins picked up, if any
  EXPECT_EQ(CountNamed("Result_Reward"), static_cast<int>(pending.size()));
  int paidCoins = 0, paidXP = 0;
  for (const auto& r : pending) {
    if (r.RewardType() == Project::Meta::RewardType::Coin) paidCoins += r.Amount();
    if (r.RewardType() == Project::Meta::RewardType::XP) paidXP += r.Amount();
  }
  EXPECT_GT(paidXP, 0);

  MatchRewardProcessor::ResetAnyFinished();
  popup->Continue();
  ASSERT_TRUE(driver.StepUntil([] { return MatchRewardProcessor::AnyFinished(); }, 60 * 20));
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), SceneNames::MAIN_MENU);
  EXPECT_EQ(profiles->Coins(), coins + paidCoins);
  EXPECT_EQ(profiles->CurrentXP(), xp + paidXP);
  EXPECT_FALSE(Project::Meta::RewardCollectionQueue::Instance()->HasPendingRewards());
  auto* summary = Engine::FindFirstObjectByType<Project::UI::RewardSummaryPopup>();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->IsShown());
}

}  // namespace
