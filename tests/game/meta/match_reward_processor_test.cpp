// The main menu's processing of what a battle paid: every queued package granted in order,
// level-up packages included, with and without the currency animation and level-up popup.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "game/meta/match_reward_processor.h"
#include "game/meta/reward_test_world.h"

using namespace RewardTestWorld;

namespace {

const char* RECORDS = R"("ChestConfig": [{"name": "LevelUp", "ChestName": "Level Up",
    "ItemPool": [{"Card": "Knight"}, {"Card": "Tower"}, {"Card": "Giant"}], "ItemsToDrop": 1, "ExcludeOwnedCards": true,
    "TierChances": [{"Tier": "Rare", "Weight": 1}, {"Tier": "Epic", "Weight": 1}]}],
  "XPConfig": [{"name": "Curve", "LevelUpChestConfig": "LevelUp"}])";

// Grants a second after it is asked, as the animation's arrival would.
class FakeFly : public ICurrencyCollectionPlayer {
 public:
  void PlayCurrencyCollection(const std::vector<RewardData>& rewards, std::function<void()> onComplete) override {
    ++plays;
    StartSequence(Play(rewards, std::move(onComplete)));
  }
  int plays = 0;

 private:
  Engine::Sequence Play(std::vector<RewardData> rewards, std::function<void()> onComplete) {
    co_await Engine::WaitSeconds(1.f);
    RewardManager::Instance()->GrantRewards(rewards, true);
    onComplete();
  }
};

// Shows for a while when asked (two seconds unless told), and collects nothing itself.
class FakePopup : public ILevelUpPresenter {
 public:
  void SetDeferred(bool deferred) override { log.push_back(deferred ? "defer" : "lift"); }
  bool IsShowing() const override { return Engine::Time::GameTime() < hideAt; }
  void ShowLevelUp(int from, int to) override {
    log.push_back("show " + std::to_string(from) + "->" + std::to_string(to));
    hideAt = Engine::Time::GameTime() + showFor;
  }
  std::vector<std::string> log;
  float showFor = 2.f;
  float hideAt = -1;
};

class ProcessorTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Load(RECORDS);
  }
  MatchRewardProcessor* CreateProcessor(MatchRewardProcessorSettings s = {}) {
    s.StartDelay = 0.5f;
    auto* p = Engine::CreateGameObject("MatchRewardProcessor")->AddComponent<MatchRewardProcessor>(s);
    p->OnProcessingComplete.Add([this] { ++completed; });
    return p;
  }
  void QueueWin() {
    queue->EnqueueCurrencies("match_victory", {RewardData(RewardType::Coin, 100), RewardData(RewardType::XP, 650)}, true);
    queue->Save();
  }
  Engine::HeadlessDriver driver{1.f / 60};
  int completed = 0;
};

TEST_F(ProcessorTest, AnEmptyQueueIsDoneAtOnce) {
  CreateProcessor();
  driver.StepFrames(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(ProcessorTest, AWinThatRaisesThreeLevelsGrantsTheMatchAndEveryLevelsGemsAndChest) {
  QueueWin();
  const int coins = profiles->Coins(), gems = profiles->Gems();
  bool covered = true;
  MatchRewardProcessorSettings s;
  s.IsScreenCovered = [&] { return covered; };
  MatchRewardProcessor* processor = CreateProcessor(s);
  driver.StepSeconds(2.f);
  EXPECT_EQ(profiles->Coins(), coins);  // nothing while the shutters cover the menu
  EXPECT_TRUE(processor->IsProcessing());
  covered = false;
  driver.StepSeconds(1.f);

  EXPECT_EQ(completed, 1);
  EXPECT_EQ(profiles->Coins(), coins + 100);
  EXPECT_EQ(profiles->PlayerLevel(), 4);
  EXPECT_EQ(profiles->Gems(), gems + 10 + 15 + 20);
  EXPECT_EQ(collection->GetUnlockedInstances().size(), 5u);
  EXPECT_FALSE(queue->HasPendingRewards());
  Restart();
  EXPECT_EQ(profiles->Gems(), gems + 45);
  EXPECT_FALSE(queue->HasPendingRewards());
}

TEST_F(ProcessorTest, TheAnimationGrantsThePopupWaitsForItAndNoLevelIsDroppedAfterIt) {
  QueueWin();
  const int gems = profiles->Gems();
  auto* hooks = Engine::CreateGameObject("Hooks");
  FakeFly* fly = hooks->AddComponent<FakeFly>();
  FakePopup* popup = hooks->AddComponent<FakePopup>();
  MatchRewardProcessorSettings s;
  s.CurrencyFlyAnimator = fly;
  s.LevelUpController = popup;
  CreateProcessor(s);
  driver.StepSeconds(1.2f);
  EXPECT_EQ(fly->plays, 1);
  EXPECT_EQ(profiles->PlayerLevel(), 1);  // still flying
  driver.StepSeconds(1.f);
  EXPECT_EQ(profiles->PlayerLevel(), 4);
  EXPECT_EQ(popup->log, (std::vector<std::string>{"defer", "lift", "show 1->4"}));
  EXPECT_EQ(queue->Count(), 3);  // level packages wait while the popup shows
  driver.StepSeconds(1.f);
  EXPECT_EQ(queue->Count(), 3);
  driver.StepSeconds(4.5f);  // then each level's gems fly in turn
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(profiles->Gems(), gems + 45);
  EXPECT_EQ(fly->plays, 4);  // the match, then each level's gems
  EXPECT_FALSE(queue->HasPendingRewards());
}

// The player may read the level-up popup for minutes: its level rewards are not collected
// behind it (their chest would open over it), however long the processor's longest wait.
TEST_F(ProcessorTest, ALevelUpPopupLeftOpenKeepsItsRewardsUntilItCloses) {
  QueueWin();
  auto* hooks = Engine::CreateGameObject("Hooks");
  FakePopup* popup = hooks->AddComponent<FakePopup>();
  popup->showFor = 20.f;
  MatchRewardProcessorSettings s;
  s.LevelUpController = popup;
  s.MaxWait = 3.f;
  MatchRewardProcessor* processor = CreateProcessor(s);
  driver.StepSeconds(1.f);
  ASSERT_TRUE(popup->IsShowing());
  driver.StepSeconds(15.f);
  EXPECT_EQ(queue->Count(), 3) << "collected while the popup showed";
  EXPECT_TRUE(processor->IsProcessing());
  driver.StepSeconds(6.f);
  EXPECT_FALSE(queue->HasPendingRewards());
  EXPECT_EQ(completed, 1);
}

}  // namespace
