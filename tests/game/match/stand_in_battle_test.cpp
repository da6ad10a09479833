/*
 * Plays a complete battle without a display and checks the match through its log, its over event
 * and its cycle count; a second test compares a built battle with the configuration. The fixture
 * empties the world and loads the unit data before each test, since the kings take their hit
 * points from it. The configuration is shared state, so it is cleared again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "game/combat/unit_stats.h"
#include "game/match/stand_in_battle.h"

using namespace Engine;
using namespace Project::Gameplay;

namespace {

class StandInBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Config::Clear();
    auto loaded = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + "/units.json");
    // A fatal failure in SetUp keeps the test body from running, so no battle is built without
    // unit data.
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
  }
  void TearDown() override { Config::Clear(); }
};

// The whole cycle runs from the registered scene, with the log lines a designer reads.
TEST_F(StandInBattleTest, SceneCyclesThroughThePhasesUntilAKingFalls) {
  RegisterStandInBattleScene();
  ASSERT_TRUE(SceneManager::LoadSceneImmediate(STAND_IN_BATTLE_SCENE));
  MatchManager* match = MatchManager::Instance();
  ASSERT_NE(match, nullptr);
  bool over = false;
  bool playerWon = false;
  match->OnMatchOver().Add([&](bool won) {
    over = true;
    playerWon = won;
  });

  LogCapture log;
  HeadlessDriver driver{1.f / 60};
  // 60 * 600 frames of 1/60 s are 600 simulated seconds, twice the 300 s of the match timer, so a
  // match that never ends fails here instead of looping on.
  ASSERT_TRUE(driver.StepUntil([&] { return over; }, 60 * 600));

  const char* inOrder[] = {
      "[MatchManager] Match started.",
      "[MatchManager] Phase started: PlayerDefense (cycle 1)",
      "[MatchManager] Player Defense phase: 3 moves.",
      "[MatchManager] Player moves exhausted in PlayerDefense. Ending phase after delay...",
      "[MatchManager] Phase ended: PlayerDefense",
      "[MatchManager] Phase started: OpponentDefense (cycle 1)",
      "[MatchManager] Opponent defense phase started.",
      "[MatchManager] Opponent turn complete in OpponentDefense. Ending phase after delay...",
      "[MatchManager] Phase started: PlayerAttack (cycle 1)",
      "[MatchManager] Player Attack phase: 3 moves.",
      "[MatchManager] Player moves exhausted in PlayerAttack. Ending phase after delay...",
      "[MatchManager] Phase started: OpponentAttack (cycle 1)",
      "[MatchManager] Opponent attack phase started.",
      "[MatchManager] Phase started: PlayerDefense (cycle 2)",
      "[MatchManager] Player Defense phase: 2 moves.",
      "[MatchManager] Player Attack phase: 2 moves.",
      "[MatchManager] Match over! Player WON.",
  };
  // Starting at -1 lets a line at index 0 pass. The position moves forward when a line is found
  // later than the last one, so one missing or misplaced line is reported by itself and the lines
  // after it are still compared with the last good position.
  int previous = -1;
  for (const char* line : inOrder) {
    int at = log.IndexOf(line);
    EXPECT_GT(at, previous) << line;
    if (at > previous) previous = at;
  }
  EXPECT_EQ(log.Count("[MatchManager] Match timer started."), 1);
  EXPECT_TRUE(log.Contains("[TurnTimerController] Timer started: 60s"));
  EXPECT_TRUE(log.Contains("[MatchTimerController] Match timer started: 300s (05:00)"));
  EXPECT_TRUE(playerWon);
  // The ordered lines name cycles 1 and 2; this adds that the king falls no earlier than the
  // third.
  EXPECT_GE(match->CycleCount(), 3);
}

TEST_F(StandInBattleTest, KingsTakeTheirHitPointsFromTheUnitStats) {
  StandInBattle battle = BuildStandInBattle();
  const auto* stats = Config::Find<Project::Combat::UnitStats>("PlayerKing");
  ASSERT_NE(stats, nullptr);
  // Comparing with the loaded stats instead of a fixed number lets the unit data be rebalanced
  // without touching this test.
  EXPECT_EQ(battle.PlayerKing->MaxHP(), stats->MaxHP());
  EXPECT_EQ(battle.MatchTimer->DisplayedText(), "05:00");
}

}  // namespace
