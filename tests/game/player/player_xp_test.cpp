// Experience and levels: the curve, gains across several levels with one reward package per
// level reached, the cap, and level rewards that survive a game killed before collection.
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/meta/reward_test_world.h"

using namespace RewardTestWorld;

namespace {

// A fragment without outer braces or a trailing comma, because LoadCurve appends the XPConfig list
// to it after a comma of its own.
const char* LEVEL_UP_CHEST = R"("ChestConfig": [{"name": "LevelUp", "ChestName": "Level Up", "ItemPool": [{"Card": "Knight"}],
                                  "ItemsToDrop": 1}])";

class XPTest : public Fixture {
 protected:
  // Loads a curve whose level-up chest is the one above, with extra fields if given. The comma is
  // added only for non-empty fields, since a trailing one would break the JSON. All four events go
  // into one list as text, so tests can check the order between different events as well as their
  // values.
  void LoadCurve(const std::string& xpFields) {
    Load(std::string(LEVEL_UP_CHEST) + R"(, "XPConfig": [{"name": "Curve", "LevelUpChestConfig": "LevelUp")" +
         (xpFields.empty() ? "" : ", " + xpFields) + "}]");
    xp->OnXPGained.Add([this](int a, int b, int c) { events.push_back(Engine::StrFormat("XP {0} {1}/{2}", a, b, c)); });
    xp->OnPlayerLeveledUp.Add([this](int a, int b) { events.push_back(Engine::StrFormat("Level {0}->{1}", a, b)); });
    xp->OnMaxLevelReached.Add([this](int a) { events.push_back(Engine::StrFormat("Max {0}", a)); });
    xp->OnLevelUpRewardsGranted.Add(
        [this](int a, int g, bool c) { events.push_back(Engine::StrFormat("Rewards {0} {1} {2}", a, g, c)); });
  }
  // Joins the source ids in queue order, so one string comparison covers which packages wait, how
  // many there are and their order.
  std::string QueuedIds() const {
    std::string out;
    for (const PendingRewardPackage& p : queue->Packages()) out += (out.empty() ? "" : " ") + p.SourceId;
    return out;
  }
  std::vector<std::string> events;
};

TEST(XPConfigTest, DefaultCurveCostsTotalsAndGems) {
  XPConfig config;
  struct Row {
    int Level, Cost, Total, Gems;
  };
  // Cost is what leaving a level takes, and Total is the sum of all earlier costs. Level 4 has 100
  // + 200 + 350 = 650, and level 7 has 2000 + 1470 = 3470.
  for (Row r : {Row{1, 100, 0, 0}, Row{2, 200, 100, 10}, Row{3, 350, 300, 15}, Row{4, 550, 650, 20}, Row{5, 800, 1200, 30},
                Row{6, 1470, 2000, 40}, Row{7, 1852, 3470, 103}}) {
    SCOPED_TRACE(r.Level);
    EXPECT_EQ(config.GetXPForLevel(r.Level), r.Cost);
    EXPECT_EQ(config.GetTotalXPForLevel(r.Level), r.Total);
    EXPECT_EQ(config.GetGemRewardForLevel(r.Level), r.Gems);
  }
  EXPECT_EQ(config.GetXPForLevel(0), 0);
  // Level 50 is the default cap, so there is no next level to pay for and the cost is zero.
  EXPECT_EQ(config.GetXPForLevel(50), 0);
  EXPECT_TRUE(config.IsMaxLevel(50));
  EXPECT_FALSE(config.GetChestRewardForLevel(2));

  config._maxLevel = 0;  // no cap: never max, never a zero cost
  for (int level : {1, 50, 500}) {
    EXPECT_FALSE(config.IsMaxLevel(level));
    EXPECT_GT(config.GetXPForLevel(level), 0);
  }
  EXPECT_EQ(Project::Player::FormulaValue(1, 1, 5, 1.f), 5);
  EXPECT_EQ(Project::Player::FormulaValue(0.5f, 5, 1, 1.f), 2);  // 2.5 rounds to the even neighbour
}

TEST_F(XPTest, GainsStayInALevelOrCrossAsManyLevelsAsTheyPayFor) {
  LoadCurve("");
  // One short of the 100 that level 1 costs: the gain is announced, but no level or reward
  // follows.
  xp->AddXP(99);
  EXPECT_EQ(events, (std::vector<std::string>{"XP 99 99/100"}));
  EXPECT_EQ(xp->CurrentLevel(), 1);
  EXPECT_FALSE(queue->HasPendingRewards());

  events.clear();
  xp->AddXP(1901);  // 99 + 1901 = 2000 = 100 + 200 + 350 + 550 + 800
  EXPECT_EQ(xp->CurrentLevel(), 6);
  EXPECT_EQ(xp->CurrentXP(), 0);
  // The XP event comes first and already shows the final state, 0 of the 1470 for level 6. The
  // jump is announced once as 1->6, followed by one reward event for each level reached.
  EXPECT_EQ(events, (std::vector<std::string>{"XP 1901 0/1470", "Level 1->6", "Rewards 2 10 True", "Rewards 3 15 True",
                                               "Rewards 4 20 True", "Rewards 5 30 True", "Rewards 6 40 True"}));
  EXPECT_EQ(QueuedIds(), "LevelUp_2 LevelUp_3 LevelUp_4 LevelUp_5 LevelUp_6");
  // The front package belongs to level 2, the first level reached, hence its 10 gems. Level 1 is
  // the start and earns nothing.
  const PendingRewardPackage& first = queue->Packages().front();
  ASSERT_EQ(first.Currencies.size(), 1u);
  EXPECT_EQ(first.Currencies[0].RewardType(), RewardType::Gem);
  EXPECT_EQ(first.Currencies[0].Amount(), 10);
  ASSERT_EQ(first.Chests.size(), 1u);
  EXPECT_EQ(first.Chests[0].ChestConfig(), Chest("LevelUp"));
  EXPECT_FALSE(first.AutoCollect);

  events.clear();
  // Gains of zero or less are ignored entirely, without even an XP event.
  xp->AddXP(0);
  xp->AddXP(-5);
  EXPECT_TRUE(events.empty());
}

TEST_F(XPTest, TheCapDiscardsOverflowAndLaterGainsAreIgnored) {
  LoadCurve(R"("MaxLevel": 3)");
  // 150 pays the 100 for level 1 and leaves 50 at level 2. The next gain makes 5050, of which 200
  // pays for level 3; the remaining 4850 is discarded at the cap.
  xp->AddXP(150);
  events.clear();
  xp->AddXP(5000);
  EXPECT_EQ(xp->CurrentLevel(), 3);
  EXPECT_EQ(xp->CurrentXP(), 0);
  EXPECT_TRUE(xp->IsMaxLevel());
  // No XP is required at the cap, so progress is reported as full instead of as 0 divided by 0.
  EXPECT_FLOAT_EQ(xp->XPProgress(), 1.f);
  EXPECT_EQ(events, (std::vector<std::string>{"XP 5000 0/0", "Level 2->3", "Rewards 3 15 True", "Max 3"}));

  events.clear();
  xp->AddXP(100);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(xp->CurrentXP(), 0);
}

TEST_F(XPTest, ALevelWithNothingToGiveQueuesNoPackageButIsStillAnnounced) {
  // This curve names no chest and gives no gems for level 2. The 300 XP pays 100 + 200 and reaches
  // level 3, whose 15 gems alone are enough for a package.
  Load(R"("XPConfig": [{"name": "Bare", "GemsForLevel2": 0}])");
  std::vector<std::string> granted;
  xp->OnLevelUpRewardsGranted.Add([&](int l, int g, bool c) { granted.push_back(Engine::StrFormat("{0} {1} {2}", l, g, c)); });
  xp->AddXP(300);
  // Both levels are announced, but only level 3 has something to collect, so the queue holds one
  // package for two events.
  EXPECT_EQ(granted, (std::vector<std::string>{"2 0 False", "3 15 False"}));
  ASSERT_EQ(queue->Count(), 1);
  EXPECT_EQ(queue->Peek()->SourceId, "LevelUp_3");
  EXPECT_FALSE(queue->Peek()->HasChests());
}

// Level and XP are saved with the gain; the level's rewards must not stay behind in memory.
TEST_F(XPTest, LevelUpPackagesAreSavedWithTheLevelAndRestoredAfterAKill) {
  LoadCurve("");
  // 350 pays 100 + 200 and leaves 50, so after the restart the player must be at level 3 with 50
  // XP and packages for levels 2 and 3.
  xp->AddXP(350);
  Restart();
  EXPECT_EQ(profiles->PlayerLevel(), 3);
  EXPECT_EQ(profiles->CurrentXP(), 50);
  EXPECT_EQ(QueuedIds(), "LevelUp_2 LevelUp_3");
  // The chest has to be the loaded config again after the restart, not just a package with the
  // right id.
  EXPECT_EQ(queue->Packages()[1].Chests.at(0).ChestConfig(), Chest("LevelUp"));

  // Without a save the gain and its packages are gone together.
  xp->AddXP(300, false);
  // The 50 kept plus 300 is exactly the 350 that level 3 costs, so level 4 had been reached in
  // memory. The restart must drop that level and its package together, never just one of them.
  Restart();
  EXPECT_EQ(profiles->PlayerLevel(), 3);
  EXPECT_EQ(QueuedIds(), "LevelUp_2 LevelUp_3");
}

TEST_F(XPTest, WithoutACurveNothingIsGainedAndTheQueriesAreNeutral) {
  Load("", false);
  auto* manager = Engine::World::Current().CreateGameObject("[PlayerXPManager]")->AddComponent<PlayerXPManager>();
  // Capturing starts after the manager exists, so the expected message comes from the AddXP call
  // and not from its creation.
  Engine::LogCapture cap;
  manager->AddXP(500);
  EXPECT_TRUE(cap.Contains("[PlayerXPManager] XPConfig not assigned! Cannot add XP."));
  EXPECT_EQ(profiles->PlayerLevel(), 1);
  EXPECT_EQ(manager->XPRequiredForNextLevel(), 0);
  // Without a curve, progress reads as full and the required XP as zero, yet the player does not
  // count as being at the maximum level. Callers cannot take full progress to mean the cap.
  EXPECT_FLOAT_EQ(manager->XPProgress(), 1.f);
  EXPECT_FALSE(manager->IsMaxLevel());
}

}  // namespace
