#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/analytics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/config_database.h"
#include "engine/store/store.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_combat.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_presentation.h"
#include "game/combat/unit_stats.h"
#include "game/core/one_shot_sounds.h"
#include "game/match/king_death_handler.h"
#include "game/match/king_hp_binder.h"
#include "game/match/king_target.h"
#include "game/match/match_result_controller.h"
#include "game/match/stand_in_battle.h"
#include "game/player/player_progress_manager.h"

using namespace Engine;
using namespace Project::Gameplay;
using Project::Building::PlacedBuilding;
using Project::Combat::KingTarget;
using Project::Combat::UnitAI;
using Project::Combat::UnitHealth;
using Project::Combat::UnitOwner;
using Project::Player::PlayerProgress;
using Project::Player::PlayerProgressManager;

namespace {

// Must stay below the shortest gap measured here, the 0.03 s between the end of one shrink and the
// start of the next. The slack then comes to 0.021 s.
constexpr float RESULT_FRAME = 0.01f;
// Sequences and tweens resume on the first frame at or after their time.
constexpr float RESULT_SLACK = 2 * RESULT_FRAME + 1e-3f;

/// Records the end-of-match calls; pans complete after their duration unless told otherwise.
class FakeMatchCamera : public IMatchCamera {
 public:
  void LockForMatchEnd() override { Locked = true; }
  // Starts the countdown that Update runs. A new pan replaces one still pending, whose callback is
  // then dropped, while PanCount shows how many were asked for.
  void PanTo(Vector2 position, float zoom, float duration, std::function<void()> onComplete) override {
    PanTarget = position;
    PanZoom = zoom;
    PanDuration = duration;
    ++PanCount;
    _left = duration;
    _onComplete = std::move(onComplete);
  }
  // Set to false, a pan keeps its callback for good, so that only the controller's own time limit
  // can carry the sequence on.
  bool CompletesPans = true;
  bool Locked = false;
  int PanCount = 0;
  Vector2 PanTarget;
  float PanZoom = 0;
  float PanDuration = 0;

 protected:
  void Update() override {
    if (!_onComplete || !CompletesPans) return;
    _left -= Time::DeltaTime();
    if (_left > 0) return;
    // The callback is taken out and the member cleared before the call, so it runs once, and a pan
    // started from inside it is not wiped out afterwards. The explicit null is needed because a
    // moved-from std::function has no specified content.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    done();
  }

 private:
  float _left = 0;
  std::function<void()> _onComplete;
};

class FakeResultPopup : public IMatchResultPopup {
 public:
  void ShowMatchResult(bool playerWon) override {
    Shown.push_back(playerWon);
    ShownAt = Time::GameTime();
  }
  // A list rather than a flag, so that a popup shown twice fails the comparison with a single
  // result.
  std::vector<bool> Shown;
  float ShownAt = -1;
};

class MatchResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    // Comes before the battle is built, so that the player's progress starts from an empty store
    // and wins of earlier tests don't count.
    store = &Store::UseMemory();
    Time::SetTimeScale(1);
    Analytics::ResetCounts();
  }
  void TearDown() override {
    World::Reset();
    // One test loads unit stats, which would otherwise still be there for the tests after it.
    Config::Clear();
  }

  /// A stand-in battle (Kings of 2000 HP at x = -10 and +10) with the real result on top.
  void Build(bool withCamera = true, float matchSeconds = 2) {
    StandInBattleOptions options;
    options.EnableDebugLogs = false;
    options.AutoPlay = false;
    options.DecideResult = false;
    options.OpponentTurnDuration = -1;
    // Two seconds by default, so tests that wait for the expiry stay short, while tests that kill
    // a King must do so before then.
    options.MatchTimer.MatchDuration = matchSeconds;
    battle = BuildStandInBattle(options);
    progress = PlayerProgressManager::Instance();
    battle.Match->OnMatchOver().Add([this](bool won) { results.push_back(won); });

    MatchResultReferences refs;
    refs.MatchManager = battle.Match;
    refs.MatchTimer = battle.MatchTimer;
    refs.PlayerCastle = CreateGameObject("PlayerCastle");
    refs.EnemyCastle = CreateGameObject("EnemyCastle");
    // The castles stand at -12 and 12, the Kings at -10 and 10, so a pan target tells which of the
    // two the camera was sent to.
    refs.PlayerCastle->GetTransform().SetPosition({-12, 0});
    refs.EnemyCastle->GetTransform().SetPosition({12, 0});
    // The handle is kept for the checks as well. Without a camera the reference stays unset, and
    // the sequence begins with its pause.
    if (withCamera) refs.MatchCamera = camera = CreateGameObject("MatchCamera")->AddComponent<FakeMatchCamera>();
    refs.MatchRewardController = popup = CreateGameObject("ResultPopup")->AddComponent<FakeResultPopup>();
    playerCastle = refs.PlayerCastle;
    enemyCastle = refs.EnemyCastle;
    MatchResultSettings settings;
    settings.EnableDebugLogs = true;
    controller = CreateGameObject("MatchResult")->AddComponent<MatchResultController>(settings, refs);
  }
  bool RunUntilPopup(float seconds = 20) {
    return driver.StepUntil([&] { return !popup->Shown.empty(); }, static_cast<int>(seconds / RESULT_FRAME));
  }
  /// Leaves the player King at `player` and the enemy King at `enemy` of their 2000 hit points.
  void SetKingShares(float player, float enemy) {
    // The damage is worked out from full health, so call this once per battle. A share of 0.41
    // means 2000 * 0.59 = 1180 damage, which leaves 820 hit points.
    battle.PlayerKing->TakeDamage(2000 * (1 - player));
    battle.EnemyKing->TakeDamage(2000 * (1 - enemy));
  }
  // Reads the win count back from the store rather than from the manager in memory. Call it at the
  // end of a test, as the crash throws unsaved values away.
  int StoredWinCount() {
    store->SimulateCrash();  // only what was saved survives
    return PlayerProgress::FromJson(store->GetString(PlayerProgressManager::PROGRESS_PREF_KEY)).WinCount();
  }
  GameObject* MakeUnit(const std::string& name, UnitOwner owner) {
    GameObject* go = CreateGameObject(name);
    go->AddComponent<UnitAI>()->SetOwner(owner);
    return go;
  }
  GameObject* MakeBuilding(const std::string& name, UnitOwner owner) {
    GameObject* go = CreateGameObject(name);
    go->AddComponent<PlacedBuilding>()->Init(nullptr, {0, 0}, owner, nullptr);
    return go;
  }

  MemoryKeyValueStore* store = nullptr;
  StandInBattle battle;
  PlayerProgressManager* progress = nullptr;
  // Handles turn false once their object is destroyed, which is how the tests see what has been
  // removed; a plain pointer could not be asked.
  Handle<FakeMatchCamera> camera;
  Handle<FakeResultPopup> popup;
  Handle<GameObject> playerCastle;
  Handle<GameObject> enemyCastle;
  Handle<MatchResultController> controller;
  std::vector<bool> results;
  HeadlessDriver driver{RESULT_FRAME};
  LogCapture quiet;  // keeps the match's lines out of the test output
};

TEST_F(MatchResultTest, TimerExpiryWithBothKingsFullIsALossThatPansToAndRemovesThePlayersSide) {
  Build();
  LogCapture cap;
  ASSERT_TRUE(RunUntilPopup());

  // Equal shares count as a loss: the player has to be ahead of the enemy to win on time.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(popup->Shown, std::vector<bool>{false});
  EXPECT_TRUE(cap.Contains("[MatchResultController] Match timer expired — comparing King HP."));
  EXPECT_TRUE(cap.Contains("[MatchResultController] Player King HP: 100%, Enemy King HP: 100% — Player loses"));
  // The score is the player King's remaining share in percent, here 100 despite the loss.
  EXPECT_TRUE(cap.Contains(R"("event":"game_finished","won":false,"score":100,)"));
  EXPECT_FALSE(cap.Contains("Win count incremented"));
  EXPECT_EQ(progress->Progress().WinCount(), 0);
  EXPECT_TRUE(camera->Locked);
  EXPECT_EQ(camera->PanCount, 1);
  EXPECT_EQ(camera->PanTarget, Vector2(-10, 0));
  EXPECT_FLOAT_EQ(camera->PanZoom, 4);
  EXPECT_FLOAT_EQ(camera->PanDuration, 0.6f);
  // The loser's King and castle are gone; the winner's side stands.
  EXPECT_FALSE(battle.PlayerKing);
  EXPECT_FALSE(playerCastle);
  EXPECT_TRUE(battle.EnemyKing);
  EXPECT_TRUE(enemyCastle);
  EXPECT_EQ(Analytics::FinishedCount(), 1);
}

TEST_F(MatchResultTest, TimerExpiryWithTheLargerShareIsAWinSavedAtOnce) {
  Build();
  SetKingShares(0.41f, 0.40f);
  LogCapture cap;
  // Stops at the result and not at the popup, so the stored win below must have been saved when
  // the match was decided, before the destruction has run.
  ASSERT_TRUE(driver.StepUntil([&] { return !results.empty(); }, 500));

  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(cap.Contains("[MatchResultController] Player King HP: 41%, Enemy King HP: 40% — Player wins"));
  EXPECT_TRUE(cap.Contains("[MatchResultController] Win count incremented to 1"));
  EXPECT_TRUE(cap.Contains(R"("won":true,"score":41,)"));
  EXPECT_EQ(camera->PanTarget, Vector2(10, 0));
  EXPECT_EQ(StoredWinCount(), 1);
}

// The first trigger decides; the one that follows in the same frame finds the match decided.
TEST_F(MatchResultTest, AKingDeathInTheFrameTheTimerExpiresDecidesOnce) {
  for (bool deathFirst : {true, false}) {
    SCOPED_TRACE(deathFirst ? "the King dies first" : "the timer decides first");
    World::Reset();
    Analytics::ResetCounts();
    results.clear();
    // A new store for each round keeps the win of the first round out of the second, where the
    // count has to stay 0.
    store = &Store::UseMemory();
    Build();
    auto killEnemyKing = [this] { battle.EnemyKing->TakeDamage(100000); };
    // Handlers run in the order they were added: the controller adds its own at its start.
    if (deathFirst) battle.MatchTimer->OnMatchTimeExpired().Add(killEnemyKing);
    // One frame lets the controller start and add its own expiry handler, so that the one added
    // next runs after it.
    driver.StepFrames(1);
    if (!deathFirst) battle.MatchTimer->OnMatchTimeExpired().Add(killEnemyKing);
    LogCapture cap;
    ASSERT_TRUE(RunUntilPopup());

    // If the death comes first the player wins. If the timer comes first, both Kings are still
    // full, which is a loss, and the enemy King's death right after it must not turn that round.
    EXPECT_EQ(results, std::vector<bool>{deathFirst});
    EXPECT_EQ(popup->Shown, std::vector<bool>{deathFirst});
    EXPECT_EQ(Analytics::FinishedCount(), 1);
    EXPECT_EQ(camera->PanCount, 1);
    EXPECT_EQ(cap.Contains("Enemy King died — player wins."), deathFirst);
    EXPECT_EQ(cap.Contains("Match timer expired — comparing King HP."), !deathFirst);
    EXPECT_EQ(progress->Progress().WinCount(), deathFirst ? 1 : 0);
  }
}

TEST_F(MatchResultTest, TheLosingSideShrinksAwayOneByOneWithCastleAndKingLast) {
  Build(false);
  // The enemy King is a unit too (one that never walks and stays after death), yet comes last, once.
  ASSERT_TRUE(Config::LoadText(R"({"UnitStats": [{"name": "TestKing", "MaxHP": 2000, "MoveSpeed": 0}]})").Ok);
  auto* kingAI = battle.EnemyKing->GetGameObject().AddComponent<UnitAI>();
  kingAI->SetStats(Config::Find<Project::Combat::UnitStats>("TestKing"));
  kingAI->SetOwner(UnitOwner::Enemy);
  std::vector<Handle<GameObject>> doomed;
  // The list is filled in the expected order of removal: four units, three buildings, the castle
  // and the King, nine in all. The King has a UnitAI too, so counting him among the units as well
  // would give ten.
  for (int i = 0; i < 4; ++i) doomed.push_back(MakeUnit("Unit" + std::to_string(i), UnitOwner::Enemy));
  for (int i = 0; i < 3; ++i) doomed.push_back(MakeBuilding("Building" + std::to_string(i), UnitOwner::Enemy));
  doomed.push_back(enemyCastle);
  doomed.push_back(Handle<GameObject>(&battle.EnemyKing->GetGameObject()));
  Handle<GameObject> playerUnit = MakeUnit("PlayerUnit", UnitOwner::Player);
  Handle<GameObject> playerBuilding = MakeBuilding("PlayerBuilding", UnitOwner::Player);
  // Gives the new units and buildings frames to start before the King dies.
  driver.StepFrames(2);

  LogCapture cap;
  battle.EnemyKing->TakeDamage(100000);
  const float deathTime = Time::GameTime();
  std::vector<float> goneAt(doomed.size(), -1);
  std::vector<int> order;
  driver.StepUntil(
      [&] {
        // Runs after each step and notes every entity the first time its handle is dead; -1 marks
        // those still standing. The ninth goes at 2 + 0.12 + 8 * 0.15 = 3.32 s and the popup
        // follows at 4.85 s, well within 2000 frames of 0.01 s.
        for (size_t i = 0; i < doomed.size(); ++i) {
          if (goneAt[i] < 0 && !doomed[i]) {
            goneAt[i] = Time::GameTime();
            order.push_back(static_cast<int>(i));
          }
        }
        return !popup->Shown.empty();
      },
      2000);

  EXPECT_TRUE(cap.Contains("[MatchResultController] Destroying 9 entities owned by Enemy (including castle and king)."));
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // No camera: the pause, then each one shrinks for 0.12 s and the next begins 0.15 s later.
  EXPECT_NEAR(goneAt[0] - deathTime, 2 + 0.12f, RESULT_SLACK);
  // The 0.15 s is counted from start to start and includes the 0.12 s of shrinking, which leaves
  // 0.03 s between two entities.
  for (size_t i = 1; i < goneAt.size(); ++i) EXPECT_NEAR(goneAt[i] - goneAt[i - 1], 0.15f, RESULT_SLACK) << i;
  // The rest of the King's interval and the panel delay are two waits: a frame of slack each.
  EXPECT_NEAR(popup->ShownAt - goneAt.back(), 0.03f + 1.5f, RESULT_SLACK + RESULT_FRAME);
  EXPECT_TRUE(playerUnit);
  EXPECT_TRUE(playerBuilding);
  EXPECT_TRUE(battle.PlayerKing);
}

TEST_F(MatchResultTest, AnEntityRemovedDuringTheDestructionIsSkippedWithoutAWait) {
  Build(false);
  Handle<GameObject> first = MakeUnit("First", UnitOwner::Enemy);
  Handle<GameObject> second = MakeUnit("Second", UnitOwner::Enemy);
  Handle<GameObject> third = MakeUnit("Third", UnitOwner::Enemy);
  driver.StepFrames(2);
  battle.EnemyKing->TakeDamage(100000);
  ASSERT_TRUE(driver.StepUntil([&] { return !first; }, 1000));
  const float firstGone = Time::GameTime();
  // Removed in the 0.03 s before its turn. The third then begins in its place and is gone 0.03 +
  // 0.12 = 0.15 s after the first; a slot kept for the second would make it 0.30 s.
  Destroy(second.Get());
  ASSERT_TRUE(driver.StepUntil([&] { return !third; }, 100));
  EXPECT_NEAR(Time::GameTime() - firstGone, 0.15f, RESULT_SLACK);
}

TEST_F(MatchResultTest, APlayerKingDeathScoresZeroAndACameraThatNeverFinishesHoldsForItsTimeLimit) {
  Build();
  // The pan's callback stays away, so the sequence waits out the limit: the pan's 0.6 s plus 1 s.
  // The first unit is then due at 1.6 + 2 + 0.12 = 3.72 s.
  camera->CompletesPans = false;
  Handle<GameObject> unit = MakeUnit("PlayerUnit", UnitOwner::Player);
  driver.StepFrames(2);
  LogCapture cap;
  battle.PlayerKing->TakeDamage(100000);
  const float deathTime = Time::GameTime();
  ASSERT_TRUE(driver.StepUntil([&] { return !unit; }, 1000));

  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(cap.Contains("[MatchResultController] Player King died — player loses."));
  EXPECT_TRUE(cap.Contains(R"("won":false,"score":0,)"));
  // Pan limit 0.6 + 1 s, the 2 s pause, then the first shrink of 0.12 s.
  EXPECT_NEAR(Time::GameTime() - deathTime, 1.6f + 2 + 0.12f, RESULT_SLACK + RESULT_FRAME);
  EXPECT_EQ(progress->Progress().WinCount(), 0);
}

// A King missing when the timer runs out must not leave the match running for ever.
TEST_F(MatchResultTest, AMissingKingAtTimerExpiryStillEndsTheMatch) {
  struct Case {
    const char* Name;
    bool RemoveEnemyKing;  // else the player King loses its hit points component
    bool PlayerWins;
  };
  // The side whose King can't be read loses: with the enemy King gone the player wins, and with
  // the player King's hit points gone the player loses.
  for (Case c : {Case{"enemy King gone", true, true}, Case{"player King without hit points", false, false}}) {
    SCOPED_TRACE(c.Name);
    World::Reset();
    results.clear();
    store = &Store::UseMemory();
    Build();
    driver.StepFrames(2);
    // Here the whole King object goes, in the other case only its hit points component while the
    // King itself stays.
    if (c.RemoveEnemyKing) Destroy(&battle.EnemyKing->GetGameObject());
    else Destroy(battle.PlayerKing.Get());
    LogCapture cap;
    ASSERT_TRUE(RunUntilPopup());

    EXPECT_TRUE(cap.Contains("[MatchResultController] Cannot compare King HP — a king reference is missing."));
    EXPECT_EQ(results, std::vector<bool>{c.PlayerWins});
    EXPECT_EQ(popup->Shown, std::vector<bool>{c.PlayerWins});
    EXPECT_TRUE(battle.Match->IsMatchOver());
    EXPECT_EQ(progress->Progress().WinCount(), c.PlayerWins ? 1 : 0);
    EXPECT_TRUE(controller->IsMatchEnded());
  }
}

TEST_F(MatchResultTest, WithoutProgressManagerOrPopupTheSequenceStillRuns) {
  Build(false);
  Destroy(&progress->GetGameObject());
  Destroy(&popup->GetGameObject());
  driver.StepFrames(1);
  battle.EnemyKing->TakeDamage(100000);
  // There is no popup left to wait for, so the castle's removal shows that the sequence has got
  // that far.
  ASSERT_TRUE(driver.StepUntil([&] { return !enemyCastle; }, 1000));
  EXPECT_EQ(results, std::vector<bool>{true});
  // Recording the win must do without the manager and not bring a new one into being.
  EXPECT_FALSE(PlayerProgressManager::HasInstance());
}

// ---- Kings' death and bars ---------------------------------------------------------------

class FakeHealthBar : public Project::Combat::IHealthBar {
 public:
  // Keeps the target it was given, so a null Bound shows that the binder has not bound the bar
  // yet.
  void Bind(UnitHealth* health) override { Bound = health; }
  UnitHealth* Bound = nullptr;
};

class KingPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
  // These tests need no match, only single objects built by hand and stepped at 60 frames a
  // second.
  HeadlessDriver driver{1 / 60.f};
  LogCapture quiet;
};

TEST_F(KingPiecesTest, AKingsBarBindsOnlyOnceTheKingsHitPointsAreSetUp) {
  GameObject* bar = CreateGameObject("EnemyBar");
  auto* fake = bar->AddComponent<FakeHealthBar>();
  auto* binder = bar->AddComponent<Project::Combat::KingHPBinder>(UnitOwner::Enemy);
  driver.StepFrames(3);  // no King yet
  GameObject* king = CreateGameObject("EnemyKing");
  king->AddComponent<KingTarget>(UnitOwner::Enemy);
  auto* health = king->AddComponent<UnitHealth>();
  driver.StepFrames(3);  // a King whose maximum is still 0
  EXPECT_EQ(fake->Bound, nullptr);
  EXPECT_TRUE(binder->Enabled());

  LogCapture cap;
  // Sets the maximum to 500; on the next frame the binder accepts the King it has passed over so
  // far.
  health->Initialize(500);
  driver.StepFrames(1);
  EXPECT_EQ(fake->Bound, health);
  EXPECT_TRUE(binder->IsBound());
  // Once bound, the binder switches itself off and stops looking for a King.
  EXPECT_FALSE(binder->Enabled());
  EXPECT_TRUE(cap.Contains("[KingHPBinder] Bound Enemy King HP bar on 'EnemyBar' to 'EnemyKing' (500/500 HP)"));

  LogCapture errors;
  // No frame is stepped here, so the missing bar must be reported and the binder disabled while
  // the component is being added.
  auto* lonely = CreateGameObject("NoBar")->AddComponent<Project::Combat::KingHPBinder>();
  EXPECT_TRUE(errors.Contains("[KingHPBinder] No HealthBarUI found on NoBar"));
  EXPECT_FALSE(lonely->Enabled());
}

TEST_F(KingPiecesTest, ADeadKingSetsItsAnimatorFlagAndStopsMovingAndFighting) {
  GameObject* king = CreateGameObject("PlayerKing");
  king->AddComponent<KingTarget>(UnitOwner::Player);
  auto* health = king->AddComponent<UnitHealth>();
  auto* ai = king->AddComponent<UnitAI>();
  // The animator sits on a child, so the handler has to look below the King's own object to find
  // it.
  auto* animator = king->CreateChild("Sprite")->AddComponent<Animator>();
  AnimatorControllerDef def;
  def.Parameters = {{Project::Combat::KingDeathHandler::IsDead, AnimatorParameterType::Bool, 0}};
  def.States = {{"Idle", nullptr, 1}};
  animator->SetController(AnimatorController::Create(def));
  Project::Combat::KingDeathHandlerSettings settings;
  settings.ExtraDeathSFXClip = "king_fall";
  auto* handler = king->AddComponent<Project::Combat::KingDeathHandler>(settings);
  health->Initialize(100);
  std::vector<std::string> played;
  // Takes the place of real playback and notes the object and the clip, which shows that the sound
  // comes from a source on the King. The lambda refers to the local list, so it must not stay
  // installed after the test.
  Project::Core::OneShotSounds::SetSourcePlayer([&](AudioSource& source, const std::string& clip) {
    played.push_back(source.GetGameObject().Name() + ":" + clip);
  });
  driver.StepFrames(1);
  ASSERT_NE(handler->Source(), nullptr);
  EXPECT_FLOAT_EQ(handler->Source()->SpatialBlend(), 1);
  EXPECT_FALSE(handler->Source()->PlayOnAwake());

  health->TakeDamage(1000);
  EXPECT_TRUE(handler->HasHandledDeath());
  // The flag is spelled out here, while the controller above uses the handler's constant; changing
  // that constant fails this check.
  EXPECT_TRUE(animator->GetBool("isDead"));
  // Everything from the flag to the sound is checked without another frame, so it has to happen
  // inside the call that deals the damage.
  EXPECT_FALSE(ai->Enabled());
  EXPECT_FALSE(ai->Combat()->Enabled());
  EXPECT_EQ(played, std::vector<std::string>{"PlayerKing:king_fall"});
  Project::Core::OneShotSounds::ClearSourcePlayer();
}

// With a window the fallen King topples over backwards, away from the side that felled it,
// greys and stays lying there: the match's end clears it, not the fall.
TEST_F(KingPiecesTest, AFallenKingTopplesAwayFromTheEnemyAndLiesThere) {
  // Forces the presentation on, since the fall is only shown with a window and these tests run
  // without one.
  Project::Combat::SetPresentationEnabled(true);
  struct Case {
    UnitOwner Owner;
    float Sign;  // of the turn: the player's King falls to the left, the enemy's to the right
  };
  for (const Case& c : {Case{UnitOwner::Player, 1}, Case{UnitOwner::Enemy, -1}}) {
    SCOPED_TRACE(Project::Combat::ToString(c.Owner));
    World::Reset();
    GameObject* king = CreateGameObject("King");
    Handle<GameObject> alive(king);
    king->AddComponent<KingTarget>(c.Owner);
    auto* health = king->AddComponent<UnitHealth>();
    auto* sprite = king->CreateChild("Sprite")->AddComponent<SpriteRenderer>();
    Project::Combat::KingDeathHandlerSettings settings;
    auto* handler = king->AddComponent<Project::Combat::KingDeathHandler>(settings);
    health->Initialize(100);
    // The handler needs a frame to start before the blow, or it would not be ready to handle the
    // death.
    driver.StepFrames(1);
    health->TakeDamage(1000);
    ASSERT_TRUE(handler->HasHandledDeath());
    // Two seconds beyond the flash and the fall, so a King that was removed or faded after falling
    // would be noticed.
    driver.StepSeconds(settings.FlashDuration + settings.FallDuration + 2);
    ASSERT_TRUE(alive.IsAlive());
    // A positive angle turns to the left. The player's King therefore ends near +FallAngle and the
    // enemy's near -FallAngle, each within half a degree.
    EXPECT_NEAR(sprite->GetTransform().LocalRotation(), c.Sign * settings.FallAngle, 0.5f);
    // Grey shows as a red value below 0.7, while full alpha shows that the King is not fading out.
    EXPECT_LT(sprite->GetColor().r, 0.7f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);
  }
  // Withdraws the forced setting, so that later tests get the default again.
  Project::Combat::SetPresentationEnabled(std::nullopt);
}

}  // namespace
