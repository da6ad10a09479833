/*
 * Assembles a battle in the current scene and, if asked, lets it play itself to a result. Building
 * goes from Kings and cannons through the timers, hand, bot and camera to the MatchManager,
 * because later pieces are given handles to earlier ones. From then on events drive it: a started
 * player phase launches the autoplayer's sequence, and a King's death or the match timer's expiry
 * leads to EndMatch. The autoplayer and the result component each work on their own copy of the
 * handles.
 */
#include "game/match/stand_in_battle.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "game/combat/unit_stats.h"
#include "game/match/king_target.h"

namespace Project::Gameplay {

namespace {

constexpr float KING_HP_WITHOUT_STATS = 2000;
// Where the pieces stand: the player's castle toward negative x, the bot's toward positive x.
constexpr float KING_X = 10;
// Smaller than KING_X, so each cannon stands 3 units in front of its own King, on the side facing
// the opponent.
constexpr float CANNON_X = 7;
// Time between loading the cannon and firing it, like a player taking aim.
constexpr float AIM_TIME = 0.5f;

// Only switched on and off by the cycle.
class StandInAimInput : public Engine::Component {};

// The name serves twice: as the object's name and as the key of the UnitStats record that gives
// the hit points.
Engine::Handle<Combat::UnitHealth> CreateKing(const char* name, Combat::UnitOwner owner, float x) {
  Engine::GameObject* king = Engine::CreateGameObject(name);
  king->GetTransform().SetPosition({x, 0});
  king->AddComponent<Combat::KingTarget>(owner);
  auto* health = king->AddComponent<Combat::UnitHealth>();
  const auto* stats = Engine::Config::Find<Combat::UnitStats>(name);
  health->Initialize(stats ? stats->MaxHP() : KING_HP_WITHOUT_STATS);
  return health;
}

Engine::Handle<StandInCannon> CreateCannon(const char* name, const StandInCannonSettings& settings, float x) {
  Engine::GameObject* go = Engine::CreateGameObject(name);
  go->GetTransform().SetPosition({x, 1});
  return go->AddComponent<StandInCannon>(settings);
}

}  // namespace

StandInBattle BuildStandInBattle(const StandInBattleOptions& options) {
  StandInBattle b;
  b.PlayerKing = CreateKing("PlayerKing", Combat::UnitOwner::Player, -KING_X);
  b.EnemyKing = CreateKing("EnemyKing", Combat::UnitOwner::Enemy, KING_X);
  b.PlayerCannon = CreateCannon("PlayerCannon", options.PlayerCannon, -CANNON_X);
  b.EnemyCannon = CreateCannon("EnemyCannon", options.EnemyCannon, CANNON_X);
  b.AimInput = b.PlayerCannon->GetGameObject().AddComponent<StandInAimInput>();
  b.GridOverlay = Engine::CreateGameObject("BuildAreaVisual")->AddComponent<Engine::SpriteRenderer>();

  Engine::GameObject* hud = Engine::CreateGameObject("HUD");
  Engine::GameObject* turnRoot = hud->CreateChild("TurnTitle");
  Engine::GameObject* matchRoot = hud->CreateChild("MatchTimer");
  TurnTimerSettings turn = options.TurnTimer;
  turn.TimerRoot = turnRoot;
  turn.EnableDebugLogs = turn.EnableDebugLogs || options.EnableDebugLogs;
  MatchTimerSettings match = options.MatchTimer;
  match.TimerRoot = matchRoot;
  match.EnableDebugLogs = match.EnableDebugLogs || options.EnableDebugLogs;
  b.TurnTimer = hud->AddComponent<TurnTimerController>(turn);
  b.MatchTimer = hud->AddComponent<MatchTimerController>(match);

  Engine::GameObject* hand = Engine::CreateGameObject("BattleDeckManager");
  b.Hand = hand->AddComponent<StandInBattleHand>();
  b.HandView = hud->CreateChild("BattleDeckUI")->AddComponent<StandInHandView>();
  if (options.WithOpponent) {
    StandInOpponentSettings bot;
    bot.TurnDuration = options.OpponentTurnDuration;
    bot.Cannon = b.EnemyCannon;
    b.Opponent = Engine::CreateGameObject("OpponentAI")->AddComponent<StandInOpponent>(bot);
  }
  if (options.WithCamera) b.Camera = Engine::CreateGameObject("MatchCamera")->AddComponent<StandInMatchCamera>();

  MatchManagerSettings settings = options.Match;
  settings.EnableDebugLogs = settings.EnableDebugLogs || options.EnableDebugLogs;
  MatchManagerReferences refs;
  refs.BattleDeckManager = b.Hand;
  refs.BattleDeckUI = b.HandView;
  refs.CannonController = b.PlayerCannon;
  refs.CannonAimController = b.AimInput;
  refs.BuildAreaVisual = b.GridOverlay;
  // Opponent and Camera are still empty handles here when their options are off.
  refs.OpponentAI = b.Opponent;
  refs.MatchCamera = b.Camera;
  refs.TurnTimer = b.TurnTimer;
  refs.MatchTimer = b.MatchTimer;
  Engine::GameObject* managers = Engine::CreateGameObject("MatchManager");
  b.Match = managers->AddComponent<MatchManager>(settings, refs);
  // Both components copy b when constructed, so they must come after b.Match and the other handles
  // are set; a handle filled in later would stay empty in their copies.
  if (options.AutoPlay) managers->AddComponent<StandInPlayer>(b, options.MoveInterval, options.UnitsPerShot);
  if (options.DecideResult) managers->AddComponent<StandInMatchResult>(b);
  return b;
}

void RegisterStandInBattleScene(const std::string& sceneName, const StandInBattleOptions& options) {
  // Captures the options by value, since the scene may be built long after the caller's object is
  // gone.
  Engine::SceneManager::Register(sceneName, [options] { BuildStandInBattle(options); });
}

// ---- Autoplayer ------------------------------------------------------------------------

void StandInPlayer::Start() {
  if (MatchManager* match = _battle.Match.Get()) {
    match->OnPhaseStarted().Add(
        [this](MatchPhase phase) {
          // Each player phase gets a sequence of its own; one left from an earlier phase ends at
          // its next StillPlaying check, because the current phase no longer matches.
          if (IsPlayerPhase(phase)) StartSequence(PlayPhase(phase));
        },
        this);
  }
}

void StandInPlayer::OnDestroy() {
  if (MatchManager* match = _battle.Match.Get()) match->OnPhaseStarted().RemoveAllOwner(this);
}

bool StandInPlayer::StillPlaying(MatchPhase phase) const {
  MatchManager* match = _battle.Match.Get();
  StandInBattleHand* hand = _battle.Hand.Get();
  return match && hand && !match->IsMatchOver() && match->IsPhaseActive() && match->CurrentPhase() == phase &&
         hand->MovesRemaining() > 0;
}

Engine::Sequence StandInPlayer::PlayPhase(MatchPhase phase) {
  // The phase hands out its moves after announcing itself: look only once it has.
  co_await Engine::WaitSeconds(_moveInterval);
  // With 3 moves and a 2 second interval, defense moves are spent 2, 4 and 6 seconds after the
  // phase starts. An attack shot also takes the aim time and the cannon's reset: 0.5 + 1 + 2 gives
  // about 3.5 seconds per shot.
  while (StillPlaying(phase)) {
    if (phase == MatchPhase::PlayerDefense) {
      _battle.Hand->UseMove();
    } else if (_battle.PlayerCannon && _battle.PlayerCannon->Load()) {
      co_await Engine::WaitSeconds(AIM_TIME);
      // Either object may have been destroyed during the wait, so the handles are checked again
      // before use.
      if (!_battle.PlayerCannon || !_battle.Hand) co_return;
      // An attack move is spent when the cannon fires.
      _battle.PlayerCannon->Fire(_unitsPerShot);
      _battle.Hand->UseMove();
      // Also ends when the cannon is gone, or the sequence would wait forever.
      co_await Engine::WaitUntil([cannon = _battle.PlayerCannon] {
        return !cannon || cannon->CurrentState() == Combat::CannonState::Empty;
      });
    }
    // Reached too when the cannon is missing or was not Empty: no move was spent, and the loop
    // tries again after this pause instead of spinning without a wait.
    co_await Engine::WaitSeconds(_moveInterval);
  }
}

// ---- Result ----------------------------------------------------------------------------

void StandInMatchResult::Start() {
  if (Combat::UnitHealth* king = _battle.PlayerKing.Get())
    king->OnDied().Add([this](Combat::UnitHealth&) { Decide(false); }, this);
  if (Combat::UnitHealth* king = _battle.EnemyKing.Get())
    king->OnDied().Add([this](Combat::UnitHealth&) { Decide(true); }, this);
  if (MatchTimerController* timer = _battle.MatchTimer.Get()) {
    timer->OnMatchTimeExpired().Add(
        [this] {
          Combat::UnitHealth* player = _battle.PlayerKing.Get();
          Combat::UnitHealth* enemy = _battle.EnemyKing.Get();
          // Compares shares, not points: 1500 of 2000 (0.75) loses to 900 of 1000 (0.9). Equal
          // shares, or a King that no longer exists, count as a loss for the player.
          Decide(player && enemy && player->NormalizedHP() > enemy->NormalizedHP());
        },
        this);
  }
}

void StandInMatchResult::OnDestroy() {
  if (Combat::UnitHealth* king = _battle.PlayerKing.Get()) king->OnDied().RemoveAllOwner(this);
  if (Combat::UnitHealth* king = _battle.EnemyKing.Get()) king->OnDied().RemoveAllOwner(this);
  if (MatchTimerController* timer = _battle.MatchTimer.Get()) timer->OnMatchTimeExpired().RemoveAllOwner(this);
}

void StandInMatchResult::Decide(bool playerWon) {
  if (MatchManager* match = _battle.Match.Get()) match->EndMatch(playerWon);
}

}  // namespace Project::Gameplay
