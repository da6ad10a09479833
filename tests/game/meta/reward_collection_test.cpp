// Reward packages from earning to collection: the queue and what it keeps across a kill,
// granting currencies with one save, and the chest-by-chest then currencies collection.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "game/meta/reward_collection_controller.h"
#include "game/meta/reward_test_world.h"

using namespace RewardTestWorld;

namespace {

// The LevelUp pool holds exactly the three cards that start locked and leaves out owned ones, so
// three openings unlock three different cards whatever the roll. Gift's pool has only a starter
// card, so Giant can come from it only as the first-open reward.
const char* COLLECTION_RECORDS = R"("ChestConfig": [
    {"name": "LevelUp", "ChestName": "Level Up", "ItemPool": [{"Card": "Knight"}, {"Card": "Tower"}, {"Card": "Giant"}],
     "ItemsToDrop": 1, "PreventDuplicates": true, "ExcludeOwnedCards": true,
     "TierChances": [{"Tier": "Rare", "Weight": 1}, {"Tier": "Epic", "Weight": 1}]},
    {"name": "Gift", "ChestName": "Gift", "ItemPool": [{"Card": "Soldier"}], "ItemsToDrop": 1,
     "HasFirstOpenRewards": true, "FirstOpenRewards": [{"Card": "Giant"}]}],
  "XPConfig": [{"name": "Curve", "LevelUpChestConfig": "LevelUp"}])";

class RewardTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Load(COLLECTION_RECORDS);
  }
  // Sets the source mode before stepping a frame, so the controller's first frame already runs
  // with it. The returned pointer dies with the world, so a test that calls Restart has to create
  // a new controller.
  RewardCollectionController* CreateController(RewardSourceMode mode = RewardSourceMode::FromPlayerLevel) {
    auto* c = Engine::World::Current().CreateGameObject("Collection")->AddComponent<RewardCollectionController>();
    c->_sourceMode = mode;
    driver.StepFrames(1);
    return c;
  }
  int UnlockedCount() const { return static_cast<int>(collection->GetUnlockedInstances().size()); }
  Engine::HeadlessDriver driver{1.f / 60};
};

// The empty event belongs to the step from one package to none: dequeuing with another left
// behind, or from an already empty queue, does not raise it.
TEST_F(RewardTest, TheQueueRefusesEmptyPackagesAndAnnouncesWhenItEmpties) {
  queue->_enableDebugLogs = true;
  int emptied = 0;
  queue->OnQueueEmpty.Add([&] { ++emptied; });
  Engine::LogCapture cap;
  queue->Enqueue(PendingRewardPackage("nothing", {}, {}, false));
  EXPECT_TRUE(cap.Contains("[RewardCollectionQueue] Attempted to enqueue null or empty package. Ignored."));
  EXPECT_EQ(queue->Count(), 0);

  // RewardData raises an amount of 0 to 1, so this package has something in it and is accepted.
  queue->EnqueueCurrencies("a", {RewardData(RewardType::Coin, 0)}, true);
  queue->EnqueueChests("b", {ChestRewardData(Chest("Gift"), 2)}, false);
  EXPECT_EQ(queue->Peek()->Currencies[0].Amount(), 1);  // an amount of 0 holds 1
  EXPECT_EQ(queue->Dequeue()->SourceId, "a");
  EXPECT_EQ(emptied, 0);
  EXPECT_EQ(queue->Dequeue()->Chests[0].Count(), 2);
  EXPECT_EQ(emptied, 1);
  // An empty queue returns no package rather than failing.
  EXPECT_FALSE(queue->Dequeue());
  EXPECT_EQ(emptied, 1);
}

// The first package is saved and the second is not, so after the restart only the first is there,
// with its source, chest, amount and icon intact.
TEST_F(RewardTest, QueuedPackagesLiveAcrossSceneLoadsAndOnlySavedOnesAcrossAKill) {
  queue->EnqueueMixed("match_victory", {ChestRewardData(Chest("Gift"), 1)}, {RewardData(RewardType::Coin, 120, "Icon_Bag")}, true);
  queue->Save();
  queue->EnqueueCurrencies("unsaved", {RewardData(RewardType::Gem, 3)}, true);
  Restart();
  ASSERT_EQ(queue->Count(), 1);
  const PendingRewardPackage& p = *queue->Peek();
  EXPECT_EQ(p.SourceId, "match_victory");
  EXPECT_TRUE(p.AutoCollect);
  // Compares pointers: Restart leaves the config database loaded, so the stored chest must resolve
  // to the same record.
  EXPECT_EQ(p.Chests.at(0).ChestConfig(), Chest("Gift"));
  EXPECT_EQ(p.Currencies.at(0).Amount(), 120);
  EXPECT_EQ(p.Currencies.at(0).IconOverride(), "Icon_Bag");
}

TEST_F(RewardTest, AnUnreadableStoredQueueIsKeptAsideAndTheGameStartsEmpty) {
  store->SetString(RewardCollectionQueue::QUEUE_PREF_KEY, "{not json");
  // Without this save the restart would drop the bad text, and the test would only see an absent
  // queue.
  store->Save();
  Restart();
  EXPECT_EQ(queue->Count(), 0);
  EXPECT_EQ(store->GetString(RewardCollectionQueue::UNREADABLE_QUEUE_KEY), "{not json");
}

// A batch returns how many entries were granted and writes the profile once at its end, not once
// per entry.
TEST_F(RewardTest, GrantingSeveralRewardsSavesOnceEvenWhenTheLastIsRefused) {
  int saves = 0;
  profiles->OnProfileSaved.Add([&](auto&) { ++saves; });
  std::vector<RewardType> granted;
  rewards->OnRewardGranted.Add([&](const RewardData& r) { granted.push_back(r.RewardType()); });
  EXPECT_EQ(rewards->GrantRewards({RewardData(RewardType::Coin, 50), RewardData(RewardType::Gem, 5),
                                   RewardData(RewardType::XP, 40)}, true), 3);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(profiles->CurrentXP(), 40);

  // No experience manager: the XP entry is refused, the coins before it are still saved.
  Engine::Destroy(&xp->GetGameObject());
  // Gives the destruction a frame to take effect, so the next grant finds no experience manager.
  driver.StepFrames(1);
  saves = 0;
  // Only the coins count. The save must not depend on the last entry succeeding, or these 7 coins
  // would be lost in the restart below.
  EXPECT_EQ(rewards->GrantRewards({RewardData(RewardType::Coin, 7), RewardData(RewardType::XP, 40)}, true), 1);
  EXPECT_EQ(saves, 1);
  Restart();
  // 50 from the first batch plus 7 from the second.
  EXPECT_EQ(profiles->Coins(), 57);
  EXPECT_EQ(profiles->Gems(), 5);
  // Four events for five entries, since the refused XP raises none.
  EXPECT_EQ(granted, (std::vector<RewardType>{RewardType::Coin, RewardType::Gem, RewardType::XP, RewardType::Coin}));
}

// At level 50 the 500 XP has nowhere to go and the stored XP stays 0, yet the grant still succeeds
// and raises its event. A refusal would make a maxed player's reward look as if it had failed.
TEST_F(RewardTest, XPAtTheCapCountsAsGranted) {
  profiles->SetLevel(50);
  int raised = 0;
  rewards->OnRewardGranted.Add([&](const RewardData&) { ++raised; });
  EXPECT_TRUE(rewards->GrantReward(RewardData(RewardType::XP, 500), true));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(profiles->CurrentXP(), 0);
  // The reward's type picks the icon unless the reward carries its own.
  EXPECT_EQ(rewards->GetRewardIcon(RewardData(RewardType::Gem, 1)), "Icon_Gem");
  EXPECT_EQ(rewards->GetRewardIcon(RewardData(RewardType::Gem, 1, "Icon_Pile")), "Icon_Pile");
}

TEST_F(RewardTest, AGainAcrossThreeLevelsCollectsEachLevelsGemsAndChestInOrder) {
  auto* controller = CreateController();
  // One gain crosses three thresholds, and each level reached queues its own package. The pending
  // level holds just the highest, 4.
  xp->AddXP(650);  // levels 2, 3 and 4
  EXPECT_EQ(controller->PendingLevelReward(), 4);
  ASSERT_EQ(queue->Count(), 3);
  EXPECT_TRUE(controller->HasRewardsAvailable());

  std::vector<std::string> log;
  controller->OnCollectionStarted.Add([&] { log.push_back("started"); });
  controller->OnCollectionComplete.Add([&] { log.push_back("complete"); });
  rewards->OnRewardGranted.Add([&](const RewardData& r) { log.push_back("gems " + std::to_string(r.Amount())); });
  chests->OnChestOpened.Add([&](const ChestOpenResult& r) { log.push_back("chest " + r.DroppedCards().at(0).Card->CardId()); });
  const int gemsBefore = profiles->Gems();
  // Nothing listens to the controller's OnChestOpened, so the whole collection finishes inside
  // this call without a frame being stepped.
  controller->Collect();

  // Started, then a chest and its gems for each of three levels, then complete: 1 + 3 × 2 + 1 = 8.
  // The gems therefore sit at indexes 2, 4 and 6.
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log.front(), "started");
  EXPECT_EQ(log[2], "gems 10");
  EXPECT_EQ(log[4], "gems 15");
  EXPECT_EQ(log[6], "gems 20");
  EXPECT_EQ(log.back(), "complete");
  EXPECT_EQ(profiles->Gems(), gemsBefore + 45);
  EXPECT_EQ(UnlockedCount(), 5);  // the three locked cards, one per level-up chest
  EXPECT_FALSE(queue->HasPendingRewards());
  EXPECT_FALSE(controller->HasRewardsAvailable());
  Restart();
  EXPECT_EQ(profiles->Gems(), gemsBefore + 45);
  EXPECT_EQ(UnlockedCount(), 5);
  EXPECT_FALSE(queue->HasPendingRewards());
}

// With a listener on OnChestOpened the controller stops after each chest until the continuation it
// passed is called. One reward entry with a count of 3 is shown as three separate chests.
TEST_F(RewardTest, EachChestWaitsForItsDisplayThenTheCurrenciesFollow) {
  auto* controller = CreateController(RewardSourceMode::Manual);
  controller->SetManualRewards({RewardData(RewardType::Coin, 30)}, {ChestRewardData(Chest("LevelUp"), 3)});
  std::vector<std::function<void()>> waiting;
  controller->OnChestOpened.Add([&](const ChestOpenResult&, std::function<void()> next) { waiting.push_back(next); });
  int complete = 0;
  controller->OnCollectionComplete.Add([&] { ++complete; });
  const int coins = profiles->Coins();

  controller->Collect();
  controller->Collect();  // ignored while collecting
  for (int shown = 1; shown <= 3; ++shown) {
    ASSERT_EQ(waiting.size(), static_cast<size_t>(shown));
    EXPECT_TRUE(controller->IsCollecting());
    EXPECT_EQ(profiles->Coins(), coins);
    // A copy, because calling it opens the next chest, which appends to the vector and may move
    // its elements while this one is still running.
    std::function<void()> next = waiting.back();
    next();
    // If the repeat counted, it would confirm the following chest before its display had finished,
    // and the size check at the top of the loop would fail.
    next();  // a second call of the same continuation does nothing
  }
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(profiles->Coins(), coins + 30);
  // Two starters plus one card from each of the three chests.
  EXPECT_EQ(UnlockedCount(), 5);  // the continuation grants what the display showed
  // Manual rewards are not used up.
  EXPECT_TRUE(controller->HasRewardsAvailable());
}

// Nobody is there to call a continuation, so the controller must not wait for one. Giant, the
// first-open reward, and the chest's opened mark must both be saved by then.
TEST_F(RewardTest, WithNoDisplayAChestsCardsAreGrantedAtOnce) {
  auto* controller = CreateController(RewardSourceMode::Manual);
  controller->SetManualRewards({}, {ChestRewardData(Chest("Gift"), 1)});
  controller->Collect();
  EXPECT_FALSE(controller->IsCollecting());
  EXPECT_TRUE(Unlocked("Giant"));
  Restart();
  EXPECT_TRUE(Unlocked("Giant"));
  EXPECT_TRUE(chests->HasBeenOpened(Chest("Gift")));
}

TEST_F(RewardTest, NothingToCollectIsReportedAndUsesUpTheAnnouncedLevel) {
  auto* controller = CreateController();
  int none = 0;
  controller->OnNoRewardsAvailable.Add([&] { ++none; });
  controller->Collect();
  EXPECT_EQ(none, 1);
  // An announced level alone makes rewards look available although the queue is empty. Collecting
  // has to reset it to 0, or the menu would go on offering a reward that does not exist.
  controller->SetPendingLevelReward(7);  // a level with nothing queued
  EXPECT_TRUE(controller->HasRewardsAvailable());
  controller->Collect();
  EXPECT_EQ(none, 2);
  EXPECT_EQ(controller->PendingLevelReward(), 0);
  EXPECT_FALSE(controller->HasRewardsAvailable());
}

// A game killed with a chest shown but not yet collected, or between two chests, goes on
// where it stopped: nothing collected twice, nothing lost.
TEST_F(RewardTest, ACollectionKilledHalfwayGoesOnWhereItStoppedAfterARestart) {
  queue->EnqueueMixed("LevelUp_2", {ChestRewardData(Chest("LevelUp"), 2)}, {RewardData(RewardType::Gem, 10)}, false);
  // Puts the package on disk before collecting, as the restart below reads back only saved state.
  queue->Save();
  auto* controller = CreateController();
  std::vector<std::function<void()>> waiting;
  controller->OnChestOpened.Add([&](const ChestOpenResult&, std::function<void()> next) { waiting.push_back(next); });
  controller->Collect();
  ASSERT_EQ(waiting.size(), 1u);
  std::function<void()> first = waiting[0];
  // Grants the first chest's card, saves that progress and opens the second chest, whose
  // continuation is never called.
  first();  // first chest collected
  ASSERT_EQ(waiting.size(), 2u);
  const int gems = profiles->Gems();
  Restart();  // killed while the second chest shows

  // Two starters and the first chest's card. The card shown from the second chest was not granted,
  // as its continuation had not run.
  EXPECT_EQ(UnlockedCount(), 3);
  ASSERT_EQ(queue->Count(), 1);
  // The stored package shrank from two chests to one when the first was collected. Had it stayed
  // at 2, that chest would pay out again.
  EXPECT_EQ(queue->Peek()->Chests.at(0).Count(), 1);
  controller = CreateController();
  controller->Collect();
  // No listener this time, so the remaining chest is granted at once, 3 + 1 = 4, and the package's
  // gems follow exactly once.
  EXPECT_EQ(UnlockedCount(), 4);
  EXPECT_EQ(profiles->Gems(), gems + 10);
  EXPECT_FALSE(queue->HasPendingRewards());
}

}  // namespace
