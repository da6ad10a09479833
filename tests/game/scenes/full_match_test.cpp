#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gameplay/battle_deck_ui.h"
#include "game/match/match_manager.h"
#include "game/match/turn_timer_controller.h"
#include "game/meta/match_reward_processor.h"
#include "game/player/player_progress_manager.h"
#include "game/scenes/match_outcome_reporter.h"
#include "game/scenes/scene_names.h"
#include "game/ui/end_turn_button.h"
#include "scene_test_fixture.h"

using Project::Scenes::MatchOutcome;
using Project::Scenes::MatchOutcomeReporter;
namespace SceneNames = Project::Scenes::SceneNames;

namespace {

constexpr int MATCH_FRAME_LIMIT = 60 * 420;  // the match timer is 5 minutes

class FullMatchTest : public GameSceneTest {
 protected:
  MatchOutcome PlaySeededMatch(uint64_t seed) {
    Engine::World::Reset();
    Engine::Random::Seed(seed);
    Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
    Engine::Handle<MatchOutcomeReporter> reporter(Engine::FindFirstObjectByType<MatchOutcomeReporter>());
    EXPECT_TRUE(reporter.IsAlive());
    bool decided = driver.StepUntil([&] { return !reporter || reporter->Outcome().Decided; }, MATCH_FRAME_LIMIT);
    EXPECT_TRUE(decided) << "the match reaches a decision within its timer";
    return reporter ? reporter->Outcome() : MatchOutcomeReporter::Last();
  }
};

// A bot on each side plays a whole match to its decision, and the same seed replays it exactly.
TEST_F(FullMatchTest, SeededBotAgainstBotMatchIsDecidedAndRepeatable) {
  Register(/*autoplay=*/true);
  MatchOutcome first = PlaySeededMatch(7);
  ASSERT_TRUE(first.Decided);
  EXPECT_GT(first.UnitsFiredByPlayer, 0) << "the player's side fired";
  EXPECT_GT(first.UnitsFiredByEnemy, 0) << "the bot fired";
  // The 5-minute match timer starts once the opening shot is over, a few seconds in.
  EXPECT_LE(first.Duration, 310.f);
  if (first.DecidedBy == "match timer") {
    // On time, the player wins only with a strictly larger share of King hit points.
    EXPECT_EQ(first.PlayerWon, first.PlayerKingHP > first.EnemyKingHP);
  } else {
    EXPECT_EQ(first.PlayerWon, first.DecidedBy == "enemy King fell");
  }

  MatchOutcome again = PlaySeededMatch(7);
  EXPECT_EQ(MatchOutcomeReporter::Describe(again), MatchOutcomeReporter::Describe(first));
}

// Without autoplay the player's side does nothing: the bot must still win or the timer decide.
TEST_F(FullMatchTest, IdlePlayerStillGetsADecidedMatch) {
  Register(/*autoplay=*/false);
  MatchOutcome outcome = PlaySeededMatch(3);
  ASSERT_TRUE(outcome.Decided);
  EXPECT_FALSE(outcome.PlayerWon);
  EXPECT_EQ(outcome.UnitsFiredByPlayer, 0);
}

// Autoplay in the window has no driver to collect for it: the autoplayer closes the result
// itself, the menu grants the rewards and sends it into the next battle.
TEST_F(FullMatchTest, WindowedAutoplayGoesFromTheResultToTheNextBattle) {
  Project::Scenes::LaunchSettings settings;
  settings.Autoplay = true;
  settings.Headless = false;
  Project::Scenes::RegisterScenes(settings);
  Project::Meta::MatchRewardProcessor::ResetAnyFinished();
  ASSERT_TRUE(PlaySeededMatch(7).Decided);
  MatchOutcomeReporter* first = Engine::FindFirstObjectByType<MatchOutcomeReporter>();
  auto nextBattle = [first] {
    MatchOutcomeReporter* now = Engine::FindFirstObjectByType<MatchOutcomeReporter>();
    return now && now != first && !now->Outcome().Decided;
  };
  bool sawMenu = false;
  auto menuThenBattle = [&] {
    sawMenu |= Engine::SceneManager::ActiveSceneName() == SceneNames::MAIN_MENU;
    return sawMenu && nextBattle();
  };
  EXPECT_TRUE(driver.StepUntil(menuThenBattle, 60 * 120)) << "the result closed, the menu came and the next battle began";
  EXPECT_TRUE(Project::Meta::MatchRewardProcessor::AnyFinished()) << "the menu granted what the match paid";
}

// The player's moves and the timers' lengths are the designer's to set: the battle takes
// them from the data.
TEST_F(FullMatchTest, ThePlayersMovesAndTimersComeFromTheMatchRules) {
  namespace fs = std::filesystem;
  const fs::path copy = fs::temp_directory_path() / "cannonkeep_match_rules_test";
  fs::remove_all(copy);
  fs::copy(CANNONKEEP_DATA_DIR, copy, fs::copy_options::recursive);
  std::ofstream(copy / "match_rules.json", std::ios::trunc)
      << R"({"MatchRules": [{"name": "Default", "InitialDefenseMoves": 5, "InitialAttackMoves": 4,)"
      << R"( "RefillDefenseMoves": 1, "RefillAttackMoves": 1,)"
      << R"( "DefenseTimeLimit": 42, "AttackTimeLimit": 17, "MatchDuration": 120}]})";
  Engine::Config::Clear();
  auto loaded = Engine::Config::LoadDirectory(copy);
  fs::remove_all(copy);
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  Register(/*autoplay=*/false);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
  driver.StepSeconds(10);  // past the opening shot, into the player's first defense phase
  std::string moves, matchClock;
  for (Engine::Text* text : Engine::FindObjectsByType<Engine::Text>()) {
    if (text->GetGameObject().Name() == "MoveCounter_Value") moves = text->GetText();
    if (text->GetGameObject().Name() == "MatchTimer_Value") matchClock = text->GetText();
  }
  EXPECT_EQ(moves, "5");
  EXPECT_EQ(matchClock.substr(0, 3), "01:") << matchClock << ": the clock counts down from two minutes";
  auto* turnTimer = Engine::FindFirstObjectByType<Project::Gameplay::TurnTimerController>();
  ASSERT_NE(turnTimer, nullptr);
  EXPECT_EQ(turnTimer->DefenseTimeLimit(), 42.f);
  EXPECT_EQ(turnTimer->AttackTimeLimit(), 17.f);
  // Played out, the idle player's defense turn ends on the rules' limit, not the old 60 s.
  auto* match = Engine::FindFirstObjectByType<Project::Gameplay::MatchManager>();
  ASSERT_NE(match, nullptr);
  ASSERT_EQ(match->CurrentPhase(), Project::Gameplay::MatchPhase::PlayerDefense);
  EXPECT_TRUE(driver.StepUntil([&] { return match->CurrentPhase() != Project::Gameplay::MatchPhase::PlayerDefense; },
                               60 * 45))
      << "the defense turn ended by its 42 s limit";
}

// DONE in the hand ends the player's defense turn at once, moves left or not, and shows only
// while that turn runs; the guided first battle, which leads every turn itself, has none.
TEST_F(FullMatchTest, DoneEndsThePlayersDefenseTurnEarlyAndShowsOnlyDuringIt) {
  using Project::Gameplay::MatchPhase;
  Register(/*autoplay=*/false);
  Engine::SceneManager::LoadSceneImmediate(SceneNames::DESERT_LANDS);
  auto* match = Engine::FindFirstObjectByType<Project::Gameplay::MatchManager>();
  auto* done = Engine::FindFirstObjectByType<Project::UI::EndTurnButton>();
  ASSERT_TRUE(match && done);
  EXPECT_FALSE(done->IsShown()) << "shown before the match has begun";
  ASSERT_TRUE(driver.StepUntil([&] { return match->CurrentPhase() == MatchPhase::PlayerDefense && match->IsPhaseActive(); }, 60 * 15));
  // Offered with the hand, which slides in after the opening shot.
  auto* hand = Engine::FindFirstObjectByType<Project::Gameplay::BattleDeckUI>();
  ASSERT_NE(hand, nullptr);
  ASSERT_TRUE(driver.StepUntil([&] { return hand->IsDeckVisible(); }, 60 * 10));
  driver.StepSeconds(1);
  ASSERT_EQ(match->CurrentPhase(), MatchPhase::PlayerDefense);
  ASSERT_TRUE(done->IsShown());
  auto moves = [] {
    for (Engine::Text* text : Engine::FindObjectsByType<Engine::Text>())
      if (text->GetGameObject().Name() == "MoveCounter_Value") return text->GetText();
    return std::string();
  };
  const std::string movesBefore = moves();
  ASSERT_NE(movesBefore, "0");
  Engine::Canvas::ForceUpdateCanvases();
  Engine::ScriptedInput::Tap(0, done->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center());
  driver.StepFrames(3);
  EXPECT_TRUE(match->IsPhaseEnding()) << "the tap on DONE did not end the turn";
  EXPECT_FALSE(done->IsShown()) << "still offered while the turn ends";
  EXPECT_EQ(moves(), movesBefore) << "ending the turn spent a move";
  // Over in the end delay, not the turn's time limit.
  EXPECT_TRUE(driver.StepUntil([&] { return match->CurrentPhase() != MatchPhase::PlayerDefense; }, 60 * 4));
  bool shownOutsideTheTurn = false;
  driver.StepUntil([&] {
    shownOutsideTheTurn = shownOutsideTheTurn || (done->IsShown() && match->CurrentPhase() != MatchPhase::PlayerDefense);
    return match->CurrentPhase() == MatchPhase::PlayerDefense && match->IsPhaseActive();
  }, 60 * 240);
  EXPECT_FALSE(shownOutsideTheTurn) << "DONE showed in another side's or the attack's turn";
  EXPECT_FALSE(done->EndTurn() && match->CurrentPhase() != MatchPhase::PlayerDefense);

  Engine::World::Reset();
  Engine::SceneManager::LoadSceneImmediate(SceneNames::TUTORIAL);
  driver.StepFrames(2);
  EXPECT_EQ(Engine::FindFirstObjectByType<Project::UI::EndTurnButton>(true), nullptr) << "the guided battle offers DONE";
}

}  // namespace
