#pragma once
// The turn structure of one match: player defense, opponent defense, player attack,
// opponent attack, again and again. Gives the player moves and a turn time limit,
// hands opponent phases to the bot, waits for the cannon and for units in flight
// before an attack phase ends, pauses between phases, lets the match camera finish
// its move before a phase's hand and grid show, starts the match timer once, and
// shuts everything down in EndMatch. Who wins is decided elsewhere.
// One per battle scene: a second one destroys its own object; none survives a load.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/sequence.h"
#include "engine/core/single_instance.h"
#include "game/core/match_phase.h"
#include "game/match/match_collaborators.h"

namespace Project::Gameplay {

class TurnTimerController;
class MatchTimerController;

struct MatchManagerSettings {
  float DefensePhaseEndDelay = 1.5f;   ///< After defense moves reach 0, before the phase ends.
  float DefenseTransitionDelay = 1;    ///< Between defense phase end and next phase start.
  float AttackPhaseEndDelay = 2.5f;    ///< After attack moves reach 0: lets units land and the camera hold.
  float AttackTransitionDelay = 2;     ///< Between attack phase end and next phase start.
  int InitialDefenseMoves = 3;         ///< First cycle; at least 1.
  int InitialAttackMoves = 3;
  int RefillDefenseMoves = 2;          ///< Later cycles; at least 1.
  int RefillAttackMoves = 2;
  bool EnableDebugLogs = false;
};

/// The scene pieces the cycle drives. Only the battle hand is required.
struct MatchManagerReferences {
  Engine::Handle<IBattleHand> BattleDeckManager;
  Engine::Handle<IBattleHandView> BattleDeckUI;
  Engine::Handle<ICannon> CannonController;
  /// The player's aim input; the cycle only switches it off.
  Engine::Handle<Engine::Component> CannonAimController;
  /// Any component on the grid overlay object; the cycle switches that object's sprite renderer.
  Engine::Handle<Engine::Component> BuildAreaVisual;
  Engine::Handle<IOpponentTurns> OpponentAI;
  Engine::Handle<IMatchCamera> MatchCamera;
  Engine::Handle<TurnTimerController> TurnTimer;
  Engine::Handle<MatchTimerController> MatchTimer;
};

class MatchManager : public Engine::Component, public Engine::SingleInstance<MatchManager> {
 public:
  explicit MatchManager(const MatchManagerSettings& settings = {}, const MatchManagerReferences& refs = {});
  /// Scene assembly: sets the collaborators (before the first frame runs Start).
  void SetReferences(const MatchManagerReferences& refs);

  MatchPhase CurrentPhase() const { return _currentPhase; }
  bool IsPlayerTurn() const { return IsPlayerPhase(_currentPhase); }
  bool IsDefensePhase() const { return IsDefense(_currentPhase); }
  bool IsAttackPhase() const { return IsAttack(_currentPhase); }
  bool IsPhaseActive() const { return _isPhaseActive; }
  /// The running phase has met its end and waits out its end delay.
  bool IsPhaseEnding() const { return _isWaitingForPhaseEnd; }
  /// The player's defense phase runs and has not met its end yet: the player may end it early.
  bool CanEndPlayerDefenseEarly() const {
    return !_isMatchOver && _currentPhase == MatchPhase::PlayerDefense && _isPhaseActive && !_isWaitingForPhaseEnd;
  }
  /// The player is done with the defense turn before its moves or time run out (nothing left
  /// to place, or nothing they want to): it ends as when its moves run out. False, doing
  /// nothing, unless CanEndPlayerDefenseEarly.
  bool EndPlayerDefenseEarly();
  /// Cycles begun: 0 before the match, 1 during the first.
  int CycleCount() const { return _cycleCount; }
  bool IsMatchOver() const { return _isMatchOver; }

  /// Ends the match once: stops the cycle, timers, input and bot, then raises OnMatchOver.
  void EndMatch(bool playerWon);

  Engine::Event<MatchPhase>& OnPhaseStarted() { return _onPhaseStarted; }
  /// The phase's end delay has begun.
  Engine::Event<MatchPhase>& OnPhaseEnding() { return _onPhaseEnding; }
  /// The phase is over; the transition pause follows.
  Engine::Event<MatchPhase>& OnPhaseEnded() { return _onPhaseEnded; }
  Engine::Event<bool>& OnMatchOver() { return _onMatchOver; }

  static MatchPhase GetNextPhase(MatchPhase phase) { return NextPhase(phase); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Sequence WaitAndStartMatch();
  void StartMatch();
  void BeginPhase(MatchPhase phase);
  void ApplyPhaseRules(MatchPhase phase);
  void StartPlayerPhase(MatchPhase phase);
  void StartOpponentPhase(MatchPhase phase);
  void HandleMovesExhausted();
  void HandleTimerExpired();
  void HandleOpponentTurnComplete();
  void HandlePhaseCinematicComplete(MatchPhase phase);
  void HandleOpeningComplete();
  void StartPlayerPhaseEnd();
  /// The player's phase has met its end (moves spent, or the player is done): stops the turn
  /// timer and starts the end delay.
  void EndPlayerPhaseNow(std::string_view message);
  Engine::Sequence WaitForCannonThenEndPhase();
  Engine::Sequence WaitForUnitsAndEndPhase();
  Engine::Sequence WaitForAllUnitsLanded();
  Engine::Sequence EndPhaseAfterDelay();
  Engine::Sequence CinematicSafetyTimeout(MatchPhase phase);
  void ShowPhaseUI(MatchPhase phase);
  void StartMatchTimerIfNeeded();
  void DisablePlayerInput();
  void SetGridOverlayVisible(bool visible);
  void UnsubscribePlayerPhaseEvents();
  void UnsubscribeAll();
  void LogInfo(std::string_view message) const;

  float _defensePhaseEndDelay;
  float _defenseTransitionDelay;
  float _attackPhaseEndDelay;
  float _attackTransitionDelay;
  int _initialDefenseMoves;
  int _initialAttackMoves;
  int _refillDefenseMoves;
  int _refillAttackMoves;
  bool _enableDebugLogs;

  Engine::Handle<IBattleHand> _battleDeckManager;
  Engine::Handle<IBattleHandView> _battleDeckUI;
  Engine::Handle<ICannon> _cannonController;
  Engine::Handle<Engine::Component> _cannonAimController;
  Engine::Handle<Engine::Component> _buildAreaVisual;
  Engine::Handle<IOpponentTurns> _opponentAI;
  Engine::Handle<IMatchCamera> _matchCamera;
  Engine::Handle<TurnTimerController> _turnTimer;
  Engine::Handle<MatchTimerController> _matchTimer;

  MatchPhase _currentPhase = MatchPhase::PlayerDefense;
  bool _isPhaseActive = false;
  bool _isWaitingForPhaseEnd = false;
  int _cycleCount = 0;
  Engine::SequenceHandle _phaseSequence;
  bool _cinematicCallbackReceived = false;
  Engine::SequenceHandle _cinematicTimeoutSequence;
  bool _isMatchOver = false;
  bool _matchTimerStarted = false;

  Engine::Event<MatchPhase> _onPhaseStarted;
  Engine::Event<MatchPhase> _onPhaseEnding;
  Engine::Event<MatchPhase> _onPhaseEnded;
  Engine::Event<bool> _onMatchOver;
};

}  // namespace Project::Gameplay
