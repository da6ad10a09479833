#pragma once
// A headless battle built from stand-ins: the real phase cycle, timers and Kings,
// with a battle hand, cannons, launched units and a bot that only do what the cycle
// needs. An optional autoplayer spends the player's moves and fires the cannon;
// landed units hit the enemy King, and the match ends when a King dies or the match
// timer runs out. Used by tests and by headless runs before the real pieces exist.
#include <string>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/unit_health.h"
#include "game/match/match_manager.h"
#include "game/match/match_timer_controller.h"
#include "game/match/stand_in_collaborators.h"
#include "game/match/turn_timer_controller.h"

namespace Project::Gameplay {

inline constexpr const char* STAND_IN_BATTLE_SCENE = "StandInBattle";

struct StandInBattleOptions {
  bool EnableDebugLogs = true;
  MatchManagerSettings Match;
  TurnTimerSettings TurnTimer;
  MatchTimerSettings MatchTimer;
  StandInCannonSettings PlayerCannon{Combat::UnitOwner::Player, 1.0f, 1.5f, 60};
  StandInCannonSettings EnemyCannon{Combat::UnitOwner::Enemy, 1.0f, 1.5f, 50};
  /// Seconds a bot turn takes; negative: the test completes turns itself. No bot when WithOpponent is off.
  bool WithOpponent = true;
  float OpponentTurnDuration = 3;
  bool WithCamera = false;
  /// The autoplayer spends a move every MoveInterval seconds of a player phase.
  bool AutoPlay = true;
  float MoveInterval = 2;
  int UnitsPerShot = 3;
  /// Ends the match on a King's death or on match timer expiry (the larger share of hit points wins).
  bool DecideResult = true;
};

/// Handles to every piece of a stand-in battle.
struct StandInBattle {
  Engine::Handle<MatchManager> Match;
  Engine::Handle<StandInBattleHand> Hand;
  Engine::Handle<StandInHandView> HandView;
  Engine::Handle<StandInCannon> PlayerCannon;
  Engine::Handle<StandInCannon> EnemyCannon;
  Engine::Handle<Engine::Component> AimInput;
  Engine::Handle<Engine::SpriteRenderer> GridOverlay;
  Engine::Handle<StandInOpponent> Opponent;
  Engine::Handle<StandInMatchCamera> Camera;
  Engine::Handle<TurnTimerController> TurnTimer;
  Engine::Handle<MatchTimerController> MatchTimer;
  Engine::Handle<Combat::UnitHealth> PlayerKing;
  Engine::Handle<Combat::UnitHealth> EnemyKing;
};

/// Builds the battle in the current scene. Kings take MaxHP from the "PlayerKing" and "EnemyKing"
/// UnitStats records when loaded, else 2000.
StandInBattle BuildStandInBattle(const StandInBattleOptions& options = {});
/// Registers a scene that builds the battle.
void RegisterStandInBattleScene(const std::string& sceneName = STAND_IN_BATTLE_SCENE,
                                const StandInBattleOptions& options = {});

/// Plays the player's phases of a stand-in battle: one move per interval, firing the cannon in attacks.
class StandInPlayer : public Engine::Component {
 public:
  StandInPlayer(const StandInBattle& battle, float moveInterval, int unitsPerShot)
      : _battle(battle), _moveInterval(moveInterval), _unitsPerShot(unitsPerShot) {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Sequence PlayPhase(MatchPhase phase);
  bool StillPlaying(MatchPhase phase) const;

  StandInBattle _battle;
  float _moveInterval;
  int _unitsPerShot;
};

/// Decides a stand-in battle: a King's death, or at match timer expiry the larger share of hit points.
class StandInMatchResult : public Engine::Component {
 public:
  explicit StandInMatchResult(const StandInBattle& battle) : _battle(battle) {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Decide(bool playerWon);

  StandInBattle _battle;
};

}  // namespace Project::Gameplay
