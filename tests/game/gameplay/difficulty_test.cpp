// Difficulty by win count: the bonus table, the brain ladder, and a stand-in battle set up
// for the first, second and later matches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/gameplay/bot_brain.h"
#include "game/gameplay/difficulty_scaler.h"
#include "game/gameplay/match_difficulty_applier.h"
#include "game/gameplay/opponent_ai.h"
#include "game/match/stand_in_battle.h"
#include "game/player/player_progress_manager.h"

namespace {

using namespace Engine;
using Project::Gameplay::BotBrain;
using Project::Gameplay::DifficultyScaler;
using Project::Gameplay::MatchDifficultyApplier;
using Project::Gameplay::MatchDifficultyApplierSettings;
using Project::Gameplay::OpponentAI;
using Project::Gameplay::StatBonus;
using Project::Player::PlayerProgressManager;

// Gives the six fields one value, so a single number is enough to describe and check a whole
// bonus.
StatBonus Uniform(float v) { return {v, v, v, v, v, v}; }

void ExpectAll(const StatBonus& b, float v, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_FLOAT_EQ(b.DefenseHPPlus, v);
  EXPECT_FLOAT_EQ(b.DefenseAttackPlus, v);
  EXPECT_FLOAT_EQ(b.AttackHPPlus, v);
  EXPECT_FLOAT_EQ(b.AttackAttackPlus, v);
  EXPECT_FLOAT_EQ(b.KingHPPlus, v);
  EXPECT_FLOAT_EQ(b.KingAttackPlus, v);
}

// Milestones begin at 4 wins, so the entry used is wins - 4: 6 wins take the third, 30. Past 7
// wins each further win adds a step to the fourth, so 10 wins give 40 + 3 x 5 = 55. A missing
// entry counts as zero, as 6 wins with the short list show.
TEST(DifficultyScalerTest, BonusesByWinCount) {
  DifficultyScaler full;
  full._manualMilestones = {Uniform(10), Uniform(20), Uniform(30), Uniform(40)};
  full._stepPerWin = Uniform(5);
  DifficultyScaler shortList;
  shortList._manualMilestones = {Uniform(10), Uniform(20)};
  shortList._stepPerWin = Uniform(5);

  struct Case {
    const DifficultyScaler* scaler;
    int wins;
    float expected;
  } cases[] = {
      {&full, -1, 0}, {&full, 0, 0},  {&full, 3, 0},  {&full, 4, 10},       {&full, 6, 30},
      {&full, 7, 40}, {&full, 8, 45}, {&full, 10, 55}, {&shortList, 5, 20}, {&shortList, 6, 0},
      {&shortList, 9, 10},  // no fourth milestone: two steps on a zero base
  };
  for (const Case& c : cases) ExpectAll(c.scaler->GetBonuses(c.wins), c.expected, "wins " + std::to_string(c.wins));
}

TEST(DifficultyScalerTest, ShippedRecordGrowsWithEveryMilestone) {
  Config::Clear();
  // Unknown record types are ignored so that the data directory loads even though this test links
  // only some of them.
  ASSERT_TRUE(Config::LoadDirectory(CANNONKEEP_DATA_DIR, {.IgnoreUnknownTypes = true}).Ok);
  const DifficultyScaler* scaler = DifficultyScaler::Default();
  ASSERT_NE(scaler, nullptr);
  float previous = 0;
  // Covers the four milestones and three wins beyond them. Since the comparison starts from 0, the
  // first bonus must already be positive.
  for (int wins = 4; wins <= 10; ++wins) {
    StatBonus b = scaler->GetBonuses(wins);
    EXPECT_GT(b.AttackHPPlus + b.DefenseHPPlus + b.KingHPPlus, previous) << "wins " << wins;
    previous = b.AttackHPPlus + b.DefenseHPPlus + b.KingHPPlus;
  }
  for (const char* brain : {"Medium", "Hard", "VeryHard"}) EXPECT_NE(Config::Find<BotBrain>(brain), nullptr) << brain;
  Config::Clear();
}

// The argument is the win count: none below 3, then medium, hard, and very hard from 5 on. An
// unset brain is replaced by an easier one that is set, never by a harder one, so with only the
// hard brain 3 wins give none and 5 wins give hard.
TEST(DifficultyScalerTest, BrainLadderFallsBackToTheBrainsThatAreSet) {
  BotBrain medium, hard, veryHard;
  MatchDifficultyApplierSettings all;
  all.BrainMedium = &medium;
  all.BrainHard = &hard;
  all.BrainVeryHard = &veryHard;
  MatchDifficultyApplierSettings onlyHard;
  onlyHard.BrainHard = &hard;
  MatchDifficultyApplier a(all), h(onlyHard);
  EXPECT_EQ(a.BrainFor(2), nullptr);
  EXPECT_EQ(a.BrainFor(3), &medium);
  EXPECT_EQ(a.BrainFor(4), &hard);
  EXPECT_EQ(a.BrainFor(5), &veryHard);
  EXPECT_EQ(a.BrainFor(12), &veryHard);
  EXPECT_EQ(h.BrainFor(3), nullptr);
  EXPECT_EQ(h.BrainFor(5), &hard);
}

class MatchDifficultyTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 0.02f;
  void SetUp() override {
    World::Reset();
    Store::UseMemory();
  }
  void TearDown() override { World::Reset(); }

  // The win count is stored before the applier is created, because the applier chooses its
  // measures from it. A count of n stands for match n + 1.
  void Build(int winCount, const DifficultyScaler* scaler) {
    PlayerProgressManager::Instance()->Progress().SetWinCount(winCount);
    Project::Gameplay::StandInBattleOptions options;
    options.EnableDebugLogs = false;
    options.AutoPlay = false;
    options.DecideResult = false;
    options.OpponentTurnDuration = -1;
    battle = Project::Gameplay::BuildStandInBattle(options);
    GameObject* go = World::Current().CreateGameObject("Difficulty");
    bot = go->AddComponent<OpponentAI>();
    MatchDifficultyApplierSettings s;
    s.Scaler = scaler;
    // Only the medium brain is set, which is enough for the single test that expects a brain.
    s.BrainMedium = &medium;
    s.Bot = Handle<OpponentAI>(bot);
    s.MatchTimer = battle.MatchTimer;
    // The battle's own logs are off but the applier's must stay on: the tests wait for its
    // messages and search for them.
    s.EnableDebugLogs = true;
    applier = go->AddComponent<MatchDifficultyApplier>(s);
  }

  BotBrain medium;
  Project::Gameplay::StandInBattle battle;
  OpponentAI* bot = nullptr;
  MatchDifficultyApplier* applier = nullptr;
  HeadlessDriver driver{FRAME};
  LogCapture logs{false};
};

TEST_F(MatchDifficultyTest, SecondMatchHoldsThePlayersKingAtTheFloorAndStopsTheMatchTimer) {
  Build(1, nullptr);
  // The phase cycle starts the timer after its opening; the applier stops it once it runs.
  ASSERT_TRUE(driver.StepUntil([&] { return logs.Contains("Match timer stopped for second match protection."); }, 2000));
  EXPECT_FALSE(battle.MatchTimer->IsRunning());
  ASSERT_TRUE(applier->IsProtectingKing());
  auto* king = battle.PlayerKing.Get();
  float max = king->MaxHP();
  // 80 % is above the floor of 75 %, so this hit stands and the next one starts from there.
  king->TakeDamage(max * 0.2f);  // 80 %
  king->TakeDamage(max * 0.3f);  // would be 50 %: healed to the floor
  EXPECT_NEAR(king->NormalizedHP(), 0.75f, 1e-4f);
  // Ten times the maximum would kill from any level, so the floor has to hold before death is
  // decided.
  king->TakeDamage(max * 10);  // more than is left: still on the floor, alive
  EXPECT_FALSE(king->IsDead());
  EXPECT_NEAR(king->NormalizedHP(), 0.75f, 1e-4f);
  EXPECT_EQ(bot->Brain(), nullptr) << "the scene's brain stays";
}

TEST_F(MatchDifficultyTest, FourthMatchGetsTheMediumBrainAndNoProtection) {
  DifficultyScaler scaler;
  Build(3, &scaler);
  ASSERT_TRUE(driver.StepUntil([&] { return applier->IsApplied(); }, 500));
  EXPECT_EQ(bot->Brain(), &medium);
  EXPECT_FALSE(applier->IsProtectingKing());
  // Three wins lie below the first milestone and the scaler is empty as well, so no bonus may be
  // reported.
  EXPECT_FALSE(logs.Contains("Stat bonuses applied"));
}

TEST_F(MatchDifficultyTest, LaterMatchRaisesTheEnemyKingToItsBoostedFullHitPoints) {
  DifficultyScaler scaler;
  // Six wins select the third entry. The others are zero, so picking a neighbouring milestone
  // would leave the king unchanged and fail the test.
  scaler._manualMilestones = {Uniform(0), Uniform(0), Uniform(500), Uniform(0)};
  Build(6, &scaler);
  // Read before any frame is stepped, while the king still has its plain maximum.
  float before = battle.EnemyKing->MaxHP();
  ASSERT_TRUE(driver.StepUntil([&] { return applier->IsApplied(); }, 500));
  EXPECT_FLOAT_EQ(battle.EnemyKing->MaxHP(), before + 500);
  // The current hit points must rise with the maximum, or the king would enter the match already
  // damaged by 500.
  EXPECT_FLOAT_EQ(battle.EnemyKing->CurrentHP(), before + 500);
  EXPECT_TRUE(logs.Contains("Stat bonuses applied — DefHP: +500"));
}

}  // namespace
