// What a won match pays reaches the profile: the result popup lists the rewards, Collect
// queues them, and the main menu grants them and says what it gave.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"
#include "game/core/number_formatter.h"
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

// Collects the active objects of that name in the world's own object order, which the tests below
// rely on when they pair rewards with their turn. The pointers are borrowed from the world, so use
// them only while those objects still exist.
std::vector<Engine::GameObject*> Named(const char* name) {
  std::vector<Engine::GameObject*> found;
  for (const auto& go : Engine::World::Current().Objects())
    if (go->Name() == name && go->ActiveInHierarchy()) found.push_back(go.get());
  return found;
}
int CountNamed(const char* name) { return static_cast<int>(Named(name).size()); }

// A null object counts as not full size. The threshold sits just under 1 so that float rounding at
// the end of a scale-up doesn't matter, and only the x scale is looked at.
bool FullSize(const Engine::GameObject* go) { return go && go->GetTransform().LocalScale().x >= 0.999f; }

// Felling the enemy King in the desert and waiting for the result popup to start coming in.
Project::UI::MatchResultPopup* WinAndAwaitPopup(Engine::HeadlessDriver& driver) {
  Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
  driver.StepSeconds(1.f);
  Project::Combat::KingTarget::EnemyKing()->GetGameObject().GetComponent<Project::Combat::UnitHealth>()->TakeDamage(1e9f);
  auto* popup = Engine::FindFirstObjectByType<Project::UI::MatchResultPopup>();
  // Null means there was no popup or it didn't show within 1800 frames, so callers assert on the
  // result before using it.
  if (!popup || !driver.StepUntil([popup] { return popup->IsShown(); }, 60 * 30)) return nullptr;
  return popup;
}

TEST_F(MatchRewardsFlowTest, AWonMatchEndsWithItsCoinsAndExperienceInTheProfileOnceTheMenuHasProcessedIt) {
  Register(/*autoplay=*/false);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
  driver.StepSeconds(1.f);
  auto* profiles = PlayerProfileManager::Instance();
  // Balances are read before the win, so the final checks compare differences and don't depend on
  // what a new profile starts with.
  const int coins = profiles->Coins();
  const int xp = profiles->CurrentXP();

  Project::Combat::KingTarget::EnemyKing()->GetGameObject().GetComponent<Project::Combat::UnitHealth>()->TakeDamage(1e9f);
  auto* popup = Engine::FindFirstObjectByType<Project::UI::MatchResultPopup>();
  ASSERT_TRUE(driver.StepUntil([popup] { return popup->IsShown(); }, 60 * 30));
  EXPECT_TRUE(popup->PlayerWon());
  // This is a reference into the battle scene's controller, so the totals are summed before
  // Continue leaves that scene.
  const auto& pending = Engine::FindFirstObjectByType<Project::Meta::MatchRewardController>()->PendingRewards();
  ASSERT_GE(pending.size(), 2u);  // the win's coins and experience, and coins picked up, if any
  EXPECT_EQ(CountNamed("Result_Reward"), static_cast<int>(pending.size()));
  // Several rewards can share a type, so they are added up: coin rewards of 50 and 5 give
  // paidCoins 55.
  int paidCoins = 0, paidXP = 0;
  for (const auto& r : pending) {
    if (r.RewardType() == Project::Meta::RewardType::Coin) paidCoins += r.Amount();
    if (r.RewardType() == Project::Meta::RewardType::XP) paidXP += r.Amount();
  }
  EXPECT_GT(paidXP, 0);

  // The flag is static and can still be set from earlier processing. Cleared any later than this,
  // the wait below could end before this match's rewards are granted.
  MatchRewardProcessor::ResetAnyFinished();
  popup->Continue();
  ASSERT_TRUE(driver.StepUntil([] { return MatchRewardProcessor::AnyFinished(); }, 60 * 20));
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), SceneNames::MAIN_MENU);
  // Exact equality catches a reward granted twice as well as one that was lost.
  EXPECT_EQ(profiles->Coins(), coins + paidCoins);
  EXPECT_EQ(profiles->CurrentXP(), xp + paidXP);
  EXPECT_FALSE(Project::Meta::RewardCollectionQueue::Instance()->HasPendingRewards());
  auto* summary = Engine::FindFirstObjectByType<Project::UI::RewardSummaryPopup>();
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->IsShown());
}

TEST_F(MatchRewardsFlowTest, TheResultComesInTitleFirstThenEachRewardInTurnThenTheButton) {
  Register(/*autoplay=*/false);
  Project::UI::MatchResultPopup* popup = WinAndAwaitPopup(driver);
  ASSERT_NE(popup, nullptr);
  Engine::GameObject* title = Engine::World::Current().FindByName("Result_Title");
  std::vector<Engine::GameObject*> rewards = Named("Result_Reward");
  auto* button = Engine::World::Current().FindByName("ContinueButton")->GetComponent<Engine::CanvasGroup>();
  ASSERT_TRUE(title && button);
  ASSERT_GE(rewards.size(), 2u);
  // Confirms the popup was caught at the start of its entrance; otherwise the arrival order below
  // would prove nothing.
  EXPECT_FALSE(FullSize(title));

  // The frame on which each piece has fully come in, in the order they are told.
  std::vector<Engine::GameObject*> pieces{title};
  pieces.insert(pieces.end(), rewards.begin(), rewards.end());
  // -1 marks a piece that hasn't arrived. Index 0 is the title, so piece i is reward i - 1.
  std::vector<int> arrived(pieces.size(), -1);
  int buttonReady = -1;
  // Runs for at most 300 frames and stops once the button is ready. A piece still missing by then
  // keeps its -1 and fails the check below.
  for (int frame = 0; frame < 60 * 5 && buttonReady < 0; ++frame) {
    driver.StepFrames(1);
    for (size_t i = 0; i < pieces.size(); ++i)
      if (arrived[i] < 0 && FullSize(pieces[i])) arrived[i] = frame;
    if (button->Interactable()) buttonReady = frame;
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    ASSERT_GE(arrived[i], 0) << "piece " << i << " never came in";
    // Strictly later: two pieces completing on the same frame, say both on 40, fail. For i = 1 the
    // first reward is compared with the title.
    if (i > 0) {
      EXPECT_GT(arrived[i], arrived[i - 1]) << "reward " << i - 1 << " came in with the one before it";
    }
  }
  EXPECT_GT(buttonReady, arrived.back());

  // Each amount says where it comes from: two coin amounts side by side would read as a typo.
  std::vector<std::string> sources;
  for (Engine::GameObject* r : rewards)
    sources.push_back(r->GetTransform().Find("Source")->GetGameObject().GetComponent<Engine::Text>()->GetText());
  EXPECT_EQ(sources.front(), "for the win");
  EXPECT_NE(std::find(sources.begin(), sources.end(), "experience"), sources.end());
}

TEST_F(MatchRewardsFlowTest, ATapOnTheResultBringsItAllInAtOnce) {
  Register(/*autoplay=*/false);
  Project::UI::MatchResultPopup* popup = WinAndAwaitPopup(driver);
  ASSERT_NE(popup, nullptr);
  auto* button = Engine::World::Current().FindByName("ContinueButton")->GetComponent<Engine::CanvasGroup>();
  // The button must still be locked here, or its being ready after the tap would show nothing.
  ASSERT_FALSE(button->Interactable());
  ASSERT_TRUE(Engine::World::Current().FindByName("Dimmer")->GetComponent<Engine::Button>()->Press());
  driver.StepFrames(1);
  EXPECT_TRUE(button->Interactable());
  EXPECT_TRUE(FullSize(Engine::World::Current().FindByName("Result_Title")));
  for (Engine::GameObject* r : Named("Result_Reward")) EXPECT_TRUE(FullSize(r));
}

// In the menu the purse counts up as the coins arrive: it never shows the new total before
// the count reaches it, nor goes down on the way.
TEST_F(MatchRewardsFlowTest, ThePurseCountsUpToTheNewTotalWithoutJumpingAhead) {
  Register(/*autoplay=*/false);
  Project::UI::MatchResultPopup* popup = WinAndAwaitPopup(driver);
  ASSERT_NE(popup, nullptr);
  const int before = PlayerProfileManager::Instance()->Coins();
  MatchRewardProcessor::ResetAnyFinished();
  popup->Continue();
  std::vector<int> shown;
  // The condition also does the sampling: each time it is evaluated it notes what the purse shows,
  // then tells whether the wait is over.
  ASSERT_TRUE(driver.StepUntil(
      [&] {
        if (Engine::GameObject* coins = Engine::World::Current().FindByName("Coins")) {
          std::string text = coins->GetComponent<Engine::Text>()->GetText();
          // Without this, std::stoi would stop at the comma and read "1,250" as 1.
          std::erase(text, ',');
          // Only changes are kept, so readings of 100, 100, 120 are stored as 100, 120. Empty text
          // is skipped because std::stoi throws on it.
          if (!text.empty() && (shown.empty() || shown.back() != std::stoi(text))) shown.push_back(std::stoi(text));
        }
        return MatchRewardProcessor::AnyFinished() && !Project::Meta::RewardCollectionQueue::Instance()->HasPendingRewards();
      },
      60 * 20));
  // Sampling has ended by now; the extra time lets the count finish before the final text is
  // compared.
  driver.StepSeconds(3);
  const int after = PlayerProfileManager::Instance()->Coins();
  ASSERT_GT(after, before);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), before);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the purse went down on the way";
  // A purse that jumped straight from the old total to the new one would leave just two entries.
  EXPECT_GT(shown.size(), 3u) << "the purse jumped instead of counting";
  EXPECT_EQ(Engine::World::Current().FindByName("Coins")->GetComponent<Engine::Text>()->GetText(),
            Project::Core::NumberFormatter::FormatCompact(after));
}

}  // namespace
