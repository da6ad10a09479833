#pragma once
// Small stand-ins for the pieces the phase cycle drives, for headless battles and
// tests until the real battle hand, hand view, cannon, launched units and bot are in
// the scene. Each one honours its interface's contract and nothing more; their
// counters let tests see what the cycle asked of them.
#include "engine/core/sequence.h"
#include "game/core/unit_owner.h"
#include "game/match/match_collaborators.h"

namespace Project::Gameplay {

/// Deals `handSize` placeholder cards per deck switch (the defense deck at Start) and spends moves on request.
class StandInBattleHand : public IBattleHand {
 public:
  explicit StandInBattleHand(int handSize = 3, bool dealOnStart = true) : _handSize(handSize), _dealOnStart(dealOnStart) {}
  int CurrentHandCount() const override { return _handCount; }
  void SetMovesForDeck(Meta::DeckType deck, int moves) override;
  void SwitchDeck(Meta::DeckType deck) override;
  /// Spends a move of the active deck; OnMovesExhausted when it reaches 0. False without moves.
  bool UseMove();
  int MovesRemaining() const { return MovesFor(_activeDeck); }
  int MovesFor(Meta::DeckType deck) const { return deck == Meta::DeckType::Defense ? _defenseMoves : _attackMoves; }
  Meta::DeckType ActiveDeck() const { return _activeDeck; }
  int DealCount() const { return _dealCount; }

 protected:
  void Start() override;

 private:
  int _handSize;
  bool _dealOnStart;
  int _handCount = 0;
  int _dealCount = 0;
  int _defenseMoves = 0;
  int _attackMoves = 0;
  Meta::DeckType _activeDeck = Meta::DeckType::Defense;
};

/// Remembers whether the hand panel is shown.
class StandInHandView : public IBattleHandView {
 public:
  void SetDeckSwitchButtonsVisible(bool visible) override { _switchButtonsVisible = visible; }
  void HideDeckImmediate() override { _shown = false; }
  void ShowDeckAnimated() override { _shown = true; ++_showCount; }
  void HideDeckAnimated() override { _shown = false; }
  bool IsShown() const { return _shown; }
  bool SwitchButtonsVisible() const { return _switchButtonsVisible; }
  int ShowCount() const { return _showCount; }

 private:
  bool _shown = true;
  bool _switchButtonsVisible = true;
  int _showCount = 0;
};

/// Lands by itself after `flightTime` seconds (never when negative); on landing it deals
/// `damage` to the King its side attacks, if that King has hit points.
class StandInLaunchedUnit : public ILaunchedUnit {
 public:
  StandInLaunchedUnit(Combat::UnitOwner owner, float flightTime, float damage = 0)
      : _owner(owner), _flightTime(flightTime), _damage(damage) {}
  bool HasLanded() const override { return _hasLanded; }
  void Land();

 protected:
  void Update() override;

 private:
  Combat::UnitOwner _owner;
  float _flightTime;
  float _damage;
  float _airTime = 0;
  bool _hasLanded = false;
};

struct StandInCannonSettings {
  Combat::UnitOwner Owner = Combat::UnitOwner::Player;
  /// Seconds from firing until the cannon is Empty again.
  float ResetDelay = 1.0f;
  /// Seconds the fired units fly; negative: they never land.
  float FlightTime = 1.5f;
  float UnitDamage = 0;
};

/// Empty -> Loaded -> (Aiming) -> Fired -> Empty after the reset delay; fired units fly as StandInLaunchedUnits.
class StandInCannon : public ICannon {
 public:
  explicit StandInCannon(const StandInCannonSettings& settings = {}) : _settings(settings) {}
  Combat::CannonState CurrentState() const override { return _state; }
  void ForceReset() override;
  /// From Empty only.
  bool Load();
  /// From Loaded or Aiming: spawns `unitCount` units at the cannon and resets later.
  bool Fire(int unitCount);
  void SetState(Combat::CannonState state) { _state = state; }
  int ForceResetCount() const { return _forceResetCount; }
  int ShotCount() const { return _shotCount; }

 private:
  Engine::Sequence ResetAfterDelay();

  StandInCannonSettings _settings;
  Combat::CannonState _state = Combat::CannonState::Empty;
  Engine::SequenceHandle _resetSequence;
  int _forceResetCount = 0;
  int _shotCount = 0;
};

struct StandInOpponentSettings {
  /// Seconds a turn takes; negative: the turn completes only through CompleteTurn.
  float TurnDuration = 3;
  /// Fired once per attack turn, when set.
  Engine::Handle<StandInCannon> Cannon;
  int UnitsPerShot = 2;
};

/// Plays each turn by waiting, firing its cannon once in attack turns, then reporting completion.
class StandInOpponent : public IOpponentTurns {
 public:
  explicit StandInOpponent(const StandInOpponentSettings& settings = {}) : _settings(settings) {}
  void StartDefenseTurn() override;
  void StartAttackTurn() override;
  void CancelTurn() override;
  /// Ends the running turn now and raises OnTurnComplete.
  void CompleteTurn();
  bool IsTurnRunning() const { return _turnRunning; }
  int DefenseTurns() const { return _defenseTurns; }
  int AttackTurns() const { return _attackTurns; }
  int CancelCount() const { return _cancelCount; }

 private:
  void BeginTurn(bool attack);
  Engine::Sequence PlayTurn(bool attack);

  StandInOpponentSettings _settings;
  Engine::SequenceHandle _turnSequence;
  bool _turnRunning = false;
  int _defenseTurns = 0;
  int _attackTurns = 0;
  int _cancelCount = 0;
};

/// A camera that never moves: tests raise its two events by hand.
class StandInMatchCamera : public IMatchCamera {
 public:
  void RaiseOpeningComplete() { _onOpeningComplete.Raise(); }
  void RaisePhaseCinematicComplete(MatchPhase phase) { _onPhaseCinematicComplete.Raise(phase); }
};

}  // namespace Project::Gameplay
