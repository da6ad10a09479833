#pragma once
// What the match phase cycle needs from the scene pieces it drives. The real
// classes (battle hand, hand view, cannon, launched units, bot, match camera)
// derive from these and the scene hands them to MatchManager as handles. The
// interfaces are header-only, so implementing one needs no link to game_match.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/core/cannon_state.h"
#include "game/core/deck_type.h"
#include "game/core/match_phase.h"

namespace Project::Gameplay {

/// The player's battle hand and move counts (BattleDeckManager).
class IBattleHand : public Engine::Component {
 public:
  /// Cards in CurrentHand; the match starts once the first hand holds at least one.
  virtual int CurrentHandCount() const = 0;
  /// Sets that deck's remaining moves (raises no exhaustion).
  virtual void SetMovesForDeck(Meta::DeckType deck, int moves) = 0;
  /// Makes the deck active and deals a fresh hand from it.
  virtual void SwitchDeck(Meta::DeckType deck) = 0;
  /// When true, player units and buildings fight with their own records instead of card stats.
  virtual bool UsePrefabStatsForPlayer() const { return false; }
  /// Raised when a move is consumed and the active deck's moves reach 0.
  Engine::Event<>& OnMovesExhausted() { return _onMovesExhausted; }

 protected:
  Engine::Event<> _onMovesExhausted;
};

/// The on-screen hand panel (BattleDeckUI).
class IBattleHandView : public Engine::Component {
 public:
  virtual void SetDeckSwitchButtonsVisible(bool visible) = 0;
  virtual void HideDeckImmediate() = 0;
  virtual void ShowDeckAnimated() = 0;
  virtual void HideDeckAnimated() = 0;
};

/// A side's cannon (CannonController). Idle when its state is Empty.
class ICannon : public Engine::Component {
 public:
  virtual Combat::CannonState CurrentState() const = 0;
  /// Empties the cannon at once, whatever it holds.
  virtual void ForceReset() = 0;
};

/// A unit in the air (LaunchedUnit). The cycle waits while any live one has not landed.
class ILaunchedUnit : public Engine::Component {
 public:
  /// True from landing until a relaunch.
  virtual bool HasLanded() const = 0;
};

/// The bot that plays the opponent phases (OpponentAI).
class IOpponentTurns : public Engine::Component {
 public:
  virtual void StartDefenseTurn() = 0;
  virtual void StartAttackTurn() = 0;
  /// Stops the running turn without raising OnTurnComplete.
  virtual void CancelTurn() = 0;
  /// Raised once when a started turn has been played (also when it could not be played).
  Engine::Event<>& OnTurnComplete() { return _onTurnComplete; }

 protected:
  Engine::Event<> _onTurnComplete;
};

/// The camera that directs the match (MatchCamera); the cycle shows a phase's hand and grid
/// only after it reports the phase's camera move.
class IMatchCamera : public Engine::Component {
 public:
  /// The opening shot has ended or was skipped.
  Engine::Event<>& OnOpeningComplete() { return _onOpeningComplete; }
  /// The camera move for that phase has ended.
  Engine::Event<MatchPhase>& OnPhaseCinematicComplete() { return _onPhaseCinematicComplete; }

  /// The match is ending: from now on touches no longer take the camera from its cinematic.
  virtual void LockForMatchEnd() {}
  /// A cinematic pan to a world position and zoom (orthographic half-height) over `duration`
  /// seconds; `onComplete` runs when it ends. A camera that cannot pan never calls it: the
  /// match result then goes on after its own time limit.
  virtual void PanTo(Engine::Vector2 /*position*/, float /*zoom*/, float /*duration*/,
                     std::function<void()> /*onComplete*/) {}

 protected:
  Engine::Event<> _onOpeningComplete;
  Engine::Event<MatchPhase> _onPhaseCinematicComplete;
};

/// The result popup that closes a match (MatchRewardController).
class IMatchResultPopup : public Engine::Component {
 public:
  virtual void ShowMatchResult(bool playerWon) = 0;
};

}  // namespace Project::Gameplay
