#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/analytics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/match/stand_in_battle.h"

using namespace Engine;
using namespace Project::Gameplay;
using Project::Combat::CannonState;
using Project::Meta::DeckType;

namespace {

constexpr float FRAME = 0.05f;
// Sequences resume on the first frame at or after their time.
constexpr float SLACK = FRAME + 1e-3f;

struct PhaseEvent {
  std::string Kind;  // "started", "ending", "ended"
  MatchPhase Phase;
  float Time;
};

class MatchManagerTest : public ::testing::Test {
 protected:
  // The world, time scale and analytics counts outlive a single test, so they are put back here;
  // otherwise a count such as StartedCount() would include earlier matches.
  void SetUp() override {
    World::Reset();
    Time::SetTimeScale(1);
    Analytics::ResetCounts();
    options.AutoPlay = false;
    options.DecideResult = false;
    options.OpponentTurnDuration = -1;  // the test completes bot turns itself
  }

  // Call it after the options are set, as they are read here. The recorders are added before any
  // frame is stepped, so the start of the first phase is recorded too, and before any handler that
  // a test adds to the same events.
  void Build() {
    battle = BuildStandInBattle(options);
    MatchManager* m = battle.Match.Get();
    m->OnPhaseStarted().Add([this](MatchPhase p) { events.push_back({"started", p, Time::GameTime()}); });
    m->OnPhaseEnding().Add([this](MatchPhase p) { events.push_back({"ending", p, Time::GameTime()}); });
    m->OnPhaseEnded().Add([this](MatchPhase p) { events.push_back({"ended", p, Time::GameTime()}); });
    m->OnMatchOver().Add([this](bool won) { results.push_back(won); });
  }
  /// Steps until the phase has begun; true when it did within `seconds`.
  bool RunUntilPhase(MatchPhase phase, float seconds = 30) {
    // Both conditions are needed: the current phase still has its value while it is over and the
    // pause before the next one runs. The limit is game time turned into frames, so 30 s allows
    // 600 steps.
    return driver.StepUntil([&] { return Match().CurrentPhase() == phase && Match().IsPhaseActive(); },
                            static_cast<int>(seconds / FRAME));
  }
  // Searches from the back, so a phase that has come round again gives its latest entry. The
  // pointer leads into the events vector and is good only until the next event is recorded; it is
  // null when nothing matches.
  const PhaseEvent* Last(const std::string& kind, MatchPhase phase) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->Kind == kind && it->Phase == phase) return &*it;
    return nullptr;
  }
  int Count(const std::string& kind) const {
    int n = 0;
    for (const PhaseEvent& e : events) n += e.Kind == kind ? 1 : 0;
    return n;
  }
  void SpendMoves(int n) {
    for (int i = 0; i < n; ++i) battle.Hand->UseMove();
  }
  // The move is spent after the shot, so with the last move the phase is asked to end while the
  // cannon is still resetting and its units are still in the air.
  void FireShot() {
    battle.PlayerCannon->Load();
    battle.PlayerCannon->Fire(3);
    battle.Hand->UseMove();
  }
  MatchManager& Match() { return *battle.Match; }

  StandInBattleOptions options;
  StandInBattle battle;
  std::vector<PhaseEvent> events;
  std::vector<bool> results;
  HeadlessDriver driver{FRAME};
};

// Follows one whole cycle and the start of the second. Each expected time is a sum of the delays
// in a row, and the tolerance widens because each wait may overrun by up to a frame.
TEST_F(MatchManagerTest, PhaseTimingAtDefaultValues) {
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  EXPECT_EQ(Match().CycleCount(), 1);
  EXPECT_EQ(battle.Hand->MovesFor(DeckType::Defense), 3);
  EXPECT_EQ(battle.Hand->ActiveDeck(), DeckType::Defense);

  // Player defense: the last move starts a 1.5 s end delay and a 1 s pause.
  driver.StepSeconds(2);
  SpendMoves(3);
  float t = Time::GameTime();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentDefense));
  EXPECT_NEAR(Last("ending", MatchPhase::PlayerDefense)->Time, t, 1e-4f);
  EXPECT_NEAR(Last("ended", MatchPhase::PlayerDefense)->Time, t + 1.5f, SLACK);
  // The 1.5 s end delay and the 1 s pause add up to 2.5 s; two waits, hence twice the slack.
  EXPECT_NEAR(Last("started", MatchPhase::OpponentDefense)->Time, t + 2.5f, 2 * SLACK);
  EXPECT_EQ(battle.Opponent->DefenseTurns(), 1);

  // Opponent defense: the same delays after the bot reports.
  driver.StepSeconds(1);
  battle.Opponent->CompleteTurn();
  t = Time::GameTime();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerAttack));
  EXPECT_NEAR(Last("ending", MatchPhase::OpponentDefense)->Time, t, 1e-4f);
  EXPECT_NEAR(Last("started", MatchPhase::PlayerAttack)->Time, t + 2.5f, 2 * SLACK);
  EXPECT_EQ(battle.Hand->MovesFor(DeckType::Attack), 3);
  EXPECT_EQ(battle.Hand->ActiveDeck(), DeckType::Attack);

  // Player attack: the last move is spent as the cannon fires; the end waits for the cannon
  // to reset (1 s) and the units to land (1.5 s), then 2.5 s and 2 s.
  for (int shot = 0; shot < 2; ++shot) {
    // Two seconds between shots outlast both the 1 s reset and the 1.5 s flight, so only the third
    // shot is still under way when the moves run out.
    FireShot();
    driver.StepSeconds(2);
  }
  FireShot();
  t = Time::GameTime();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentAttack));
  const PhaseEvent* ending = Last("ending", MatchPhase::PlayerAttack);
  ASSERT_NE(ending, nullptr);
  // The reset and the flight run side by side, so the longer one counts: 1.5 s after the shot, not
  // 1 + 1.5 = 2.5 s. Unlike in defense, the ending event itself waits for them.
  EXPECT_NEAR(ending->Time, t + 1.5f, 2 * SLACK);
  EXPECT_NEAR(Last("ended", MatchPhase::PlayerAttack)->Time, ending->Time + 2.5f, 2 * SLACK);
  EXPECT_NEAR(Last("started", MatchPhase::OpponentAttack)->Time, ending->Time + 4.5f, 3 * SLACK);

  // Opponent attack without units in the air: 2.5 s and 2 s, then cycle 2 with refills.
  battle.Opponent->CompleteTurn();
  t = Time::GameTime();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  EXPECT_NEAR(Last("started", MatchPhase::PlayerDefense)->Time, t + 4.5f, 2 * SLACK);
  EXPECT_EQ(Match().CycleCount(), 2);
  // The refill for the second cycle gives 2 defense moves, against 3 in the first.
  EXPECT_EQ(battle.Hand->MovesFor(DeckType::Defense), 2);
  // Four phases of the first cycle and the second player defense have started; that last one is
  // still running, so there are only four endings.
  EXPECT_EQ(Count("started"), 5);
  EXPECT_EQ(Count("ending"), 4);
  EXPECT_EQ(Count("ended"), 4);
}

TEST_F(MatchManagerTest, PlayerPhaseUiTimersAndInputWithoutCamera) {
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  EXPECT_EQ(Analytics::StartedCount(), 1);
  EXPECT_FALSE(battle.HandView->SwitchButtonsVisible());
  EXPECT_TRUE(battle.HandView->IsShown());
  EXPECT_TRUE(battle.GridOverlay->Enabled());
  EXPECT_TRUE(battle.TurnTimer->IsRunning());
  EXPECT_EQ(battle.TurnTimer->DisplayedText(), "60");
  EXPECT_TRUE(battle.MatchTimer->IsRunning());
  EXPECT_FALSE(battle.AimInput->Enabled());

  // No frame is stepped before the next two checks, so the timer and the hand must react within
  // the call that spends the last move.
  SpendMoves(3);
  EXPECT_FALSE(battle.TurnTimer->IsRunning());  // stopped by the exhausted moves
  EXPECT_FALSE(battle.HandView->IsShown());
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentDefense));
  EXPECT_TRUE(battle.GridOverlay->Enabled());  // both sides' defense phases
  battle.Opponent->CompleteTurn();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerAttack));
  EXPECT_FALSE(battle.GridOverlay->Enabled());
  EXPECT_EQ(battle.TurnTimer->DisplayedText(), "45");
}

TEST_F(MatchManagerTest, MovesAndTimerRunningOutTogetherEndThePhaseOnce) {
  // The last move is spent by a handler of the timer's expiry, added before or after the cycle's own.
  for (bool handlerFirst : {false, true}) {
    SCOPED_TRACE(handlerFirst);
    // Each round builds a new battle in the same test, so the old world and the recorded events
    // must go first, or the counts below would add up over both rounds.
    World::Reset();
    events.clear();
    options.TurnTimer.DefenseTimeLimit = 2;
    Build();
    auto spendLast = [this] { battle.Hand->UseMove(); };
    if (handlerFirst) battle.TurnTimer->OnTimerExpired().Add(spendLast);
    ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
    if (!handlerFirst) battle.TurnTimer->OnTimerExpired().Add(spendLast);
    // Leaves one of the three moves for the expiry handler, so that both reasons to end the phase
    // arrive in the same frame, 2 s into the phase.
    SpendMoves(2);
    LogCapture log;
    ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentDefense, 10));
    EXPECT_EQ(Count("ending"), 1);
    EXPECT_EQ(Count("ended"), 1);
    EXPECT_EQ(log.Count("Ending phase after delay..."), 1);
    EXPECT_EQ(battle.Hand->MovesFor(DeckType::Defense), 0);
  }
}

TEST_F(MatchManagerTest, CardLeftLoadedWhenTheAttackTimesOutIsResetAtTheNextDefense) {
  options.TurnTimer.AttackTimeLimit = 3;
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  SpendMoves(3);
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentDefense));
  battle.Opponent->CompleteTurn();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerAttack));

  battle.PlayerCannon->Load();
  // Without a camera the turn timer starts together with the phase, so the 3 s limit can be
  // counted from here.
  float expiry = Time::GameTime() + 3;
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentAttack, 40));
  // The loaded cannon holds the phase for 15 s after the expiry, then the 2.5 s end delay.
  EXPECT_NEAR(Last("ending", MatchPhase::PlayerAttack)->Time, expiry + 15, 3 * SLACK);
  EXPECT_EQ(battle.PlayerCannon->CurrentState(), CannonState::Loaded);
  EXPECT_FALSE(battle.AimInput->Enabled());
  // The card stays loaded through the whole opponent attack; the forced reset belongs to the start
  // of the next defense, not to the end of the attack.
  EXPECT_EQ(battle.PlayerCannon->ForceResetCount(), 0);

  battle.Opponent->CompleteTurn();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  EXPECT_EQ(battle.PlayerCannon->ForceResetCount(), 1);
  EXPECT_EQ(battle.PlayerCannon->CurrentState(), CannonState::Empty);
}

TEST_F(MatchManagerTest, UnitsThatNeverLandStopHoldingThePhaseAfterTenSeconds) {
  // With this flight time the enemy's units stay in the air, so only the time limit of the wait
  // can let the phase end.
  options.EnemyCannon.FlightTime = -1;
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  SpendMoves(3);
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentDefense));
  battle.Opponent->CompleteTurn();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerAttack));
  // Moves are spent without firing, so no units of the player are in the air to hold this phase
  // up.
  SpendMoves(3);
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentAttack));

  battle.EnemyCannon->Load();
  battle.EnemyCannon->Fire(2);
  LogCapture log;
  battle.Opponent->CompleteTurn();
  float t = Time::GameTime();
  ASSERT_TRUE(driver.StepUntil([&] { return Last("ending", MatchPhase::OpponentAttack) != nullptr; }, 400));
  EXPECT_NEAR(Last("ending", MatchPhase::OpponentAttack)->Time, t + 10, 2 * SLACK);
  EXPECT_TRUE(log.Contains("[MatchManager] WaitForAllUnitsLanded timed out."));
}

TEST_F(MatchManagerTest, EndMatchOnceStopsEverythingAndNoFurtherPhaseBegins) {
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  SpendMoves(3);
  driver.StepSeconds(0.5f);  // inside the end delay
  LogCapture log;
  // The second call carries the opposite result, so a single true in the results shows that the
  // first call decides and the later one changes nothing, not even the bot's cancel count.
  Match().EndMatch(true);
  Match().EndMatch(false);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains("[MatchManager] Match over! Player WON."));
  EXPECT_TRUE(Match().IsMatchOver());
  EXPECT_FALSE(Match().IsPhaseActive());
  EXPECT_FALSE(battle.MatchTimer->IsRunning());
  EXPECT_FALSE(battle.GridOverlay->Enabled());
  EXPECT_FALSE(battle.HandView->IsShown());
  EXPECT_EQ(battle.Opponent->CancelCount(), 1);

  // Far longer than the rest of the end delay and the pause, so a sequence that was still alive
  // would have started the next phase by now.
  driver.StepSeconds(20);
  EXPECT_EQ(Count("started"), 1);
  EXPECT_EQ(Count("ended"), 0);
  // The bot's later report is no longer heard.
  battle.Opponent->CompleteTurn();
  driver.StepSeconds(5);
  EXPECT_EQ(Count("started"), 1);
}

TEST_F(MatchManagerTest, MatchEndedAsThePhaseStartsEndingBeginsNothingMore) {
  Build();
  // Ends the match from inside the ending event, while the manager is still in the middle of
  // closing the phase. The fixture's recorder was added earlier, so that event still counts.
  Match().OnPhaseEnding().Add([this](MatchPhase) { Match().EndMatch(false); });
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  SpendMoves(3);
  driver.StepSeconds(10);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Count("ending"), 1);
  EXPECT_EQ(Count("ended"), 0);
  EXPECT_EQ(Count("started"), 1);
}

TEST_F(MatchManagerTest, CameraThatNeverCallsBackShowsTheUiAfterFiveSeconds) {
  options.WithCamera = true;
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  float begun = Time::GameTime();
  EXPECT_FALSE(battle.HandView->IsShown());
  EXPECT_FALSE(battle.GridOverlay->Enabled());
  EXPECT_FALSE(battle.TurnTimer->IsRunning());
  EXPECT_FALSE(battle.MatchTimer->IsRunning());

  LogCapture log;
  // 200 frames are 10 s, twice the limit after which the UI is expected to appear by itself.
  ASSERT_TRUE(driver.StepUntil([&] { return battle.HandView->IsShown(); }, 200));
  EXPECT_NEAR(Time::GameTime(), begun + 5, SLACK);
  EXPECT_TRUE(log.Contains("[MatchManager] Cinematic callback timed out for PlayerDefense — forcing UI show."));
  int warning = log.IndexOf("Cinematic callback timed out");
  // Stops here when the line is missing, since its index is used on the next line.
  ASSERT_GE(warning, 0);
  EXPECT_EQ(log.Lines()[warning].Level, LogLevel::Warning);
  EXPECT_TRUE(battle.GridOverlay->Enabled());
  EXPECT_TRUE(battle.TurnTimer->IsRunning());
  EXPECT_FALSE(battle.MatchTimer->IsRunning());  // waits for the opening shot

  // The camera's late report of this phase is ignored; its opening report starts the match timer.
  int shows = battle.HandView->ShowCount();
  battle.Camera->RaisePhaseCinematicComplete(MatchPhase::PlayerDefense);
  EXPECT_EQ(battle.HandView->ShowCount(), shows);
  battle.Camera->RaiseOpeningComplete();
  EXPECT_TRUE(battle.MatchTimer->IsRunning());
}

TEST_F(MatchManagerTest, CameraReportShowsThePhaseUiAndTheTimeoutStaysQuiet) {
  options.WithCamera = true;
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  SpendMoves(3);
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentDefense));
  battle.Opponent->CompleteTurn();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerAttack));
  LogCapture log;
  driver.StepSeconds(1);
  battle.Camera->RaisePhaseCinematicComplete(MatchPhase::PlayerAttack);
  EXPECT_TRUE(battle.HandView->IsShown());
  EXPECT_FALSE(battle.GridOverlay->Enabled());
  EXPECT_EQ(battle.TurnTimer->DisplayedText(), "45");
  // One second plus these six pass the 5 s limit, so a timeout left running after the camera's
  // report would show up in the log.
  driver.StepSeconds(6);
  EXPECT_FALSE(log.Contains("timed out"));
  EXPECT_TRUE(log.Contains("[MatchManager] Phase cinematic complete: PlayerAttack — showing deck/grid."));
}

TEST_F(MatchManagerTest, WithoutBotOpponentPhasesEndAfterTheNormalDelays) {
  options.WithOpponent = false;
  Build();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerDefense));
  LogCapture log;
  SpendMoves(3);
  ASSERT_TRUE(RunUntilPhase(MatchPhase::OpponentDefense));
  float begun = Time::GameTime();
  ASSERT_TRUE(RunUntilPhase(MatchPhase::PlayerAttack));
  // The missing bot costs no extra time: the phase goes straight into its usual 1.5 s and 1 s.
  EXPECT_NEAR(Time::GameTime(), begun + 2.5f, 2 * SLACK);
  EXPECT_TRUE(log.Contains(
      "[MatchManager] No OpponentAI assigned! Skipping opponent phase. Assign OpponentAI in the Inspector."));
}

TEST_F(MatchManagerTest, MatchWaitsForTheFirstHand) {
  Build();
  // Replace the hand by one that has not dealt yet.
  battle.Hand->GetGameObject().SetActive(false);
  GameObject* go = CreateGameObject("LateHand");
  auto* late = go->AddComponent<StandInBattleHand>(3, false);
  MatchManagerReferences refs;
  refs.BattleDeckManager = late;
  // Has to happen before the first frame, while the match has not yet begun with the hand it was
  // built with.
  Match().SetReferences(refs);
  driver.StepFrames(30);
  EXPECT_EQ(Match().CycleCount(), 0);
  EXPECT_EQ(Count("started"), 0);
  // Switching the deck makes the late hand ready, and a single frame is then enough for the first
  // cycle to begin.
  late->SwitchDeck(DeckType::Defense);
  driver.StepFrames(1);
  EXPECT_EQ(Match().CycleCount(), 1);
  EXPECT_EQ(Match().CurrentPhase(), MatchPhase::PlayerDefense);
}

TEST_F(MatchManagerTest, SecondManagerDestroysItsOwnObject) {
  Build();
  GameObject* extra = CreateGameObject("ExtraMatchManager");
  extra->AddComponent<MatchManager>();
  driver.StepFrames(1);
  // The manager that was there first stays the instance; the newcomer is the one to go.
  EXPECT_EQ(MatchManager::Instance(), battle.Match.Get());
  EXPECT_EQ(FindObjectsByType<MatchManager>().size(), 1u);
}

TEST_F(MatchManagerTest, NextPhaseOfOpponentAttackIsPlayerDefense) {
  EXPECT_EQ(MatchManager::GetNextPhase(MatchPhase::OpponentAttack), MatchPhase::PlayerDefense);
  // A value outside the four phases also leads to the player's defense, the phase that opens a
  // cycle.
  EXPECT_EQ(MatchManager::GetNextPhase(static_cast<MatchPhase>(-1)), MatchPhase::PlayerDefense);
}

}  // namespace
