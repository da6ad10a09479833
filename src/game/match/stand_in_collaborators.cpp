/*
 * Plays the hand, launched units, cannon and bot with counters, states and timed waits only. An
 * attack turn runs through them: the bot loads and fires its cannon, the cannon spawns units, and
 * each lands after its flight and hurts the opposing King. The cannon's reset and the bot's turn
 * run as sequences whose handles are kept, so that ForceReset and CancelTurn can stop them.
 */
#include "game/match/stand_in_collaborators.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/combat/unit_health.h"
#include "game/match/king_target.h"

namespace Project::Gameplay {

namespace {
// Landed stand-in units linger briefly, like real units finishing their landing.
constexpr float LANDED_UNIT_LIFETIME = 0.5f;
}  // namespace

// ---- Battle hand ---------------------------------------------------------------

void StandInBattleHand::Start() {
  // A deck switch made before Start has already dealt; dealing again would turn the active deck
  // back to Defense.
  if (_dealOnStart && _dealCount == 0) SwitchDeck(Meta::DeckType::Defense);
}

void StandInBattleHand::SetMovesForDeck(Meta::DeckType deck, int moves) {
  if (deck == Meta::DeckType::Defense) {
    _defenseMoves = moves;
  } else {
    _attackMoves = moves;
  }
}

void StandInBattleHand::SwitchDeck(Meta::DeckType deck) {
  _activeDeck = deck;
  _handCount = _handSize;
  ++_dealCount;
}

bool StandInBattleHand::UseMove() {
  int& moves = _activeDeck == Meta::DeckType::Defense ? _defenseMoves : _attackMoves;
  if (moves <= 0) return false;
  --moves;
  if (_handCount > 0) --_handCount;
  // Raised after the counts are updated, and only on the step from 1 to 0: with 2 moves the second
  // call raises it and the third returns false.
  if (moves == 0) _onMovesExhausted.Raise();
  return true;
}

// ---- Launched unit ---------------------------------------------------------------

void StandInLaunchedUnit::Update() {
  if (_hasLanded || _flightTime < 0) return;
  _airTime += Engine::Time::DeltaTime();
  if (_airTime >= _flightTime) Land();
}

void StandInLaunchedUnit::Land() {
  if (_hasLanded) return;
  // Set before the damage, so a second call to Land while the hit is being handled cannot deal it
  // twice.
  _hasLanded = true;
  if (_damage > 0) {
    Combat::KingTarget* king = Combat::KingTarget::GetEnemyKingFor(_owner);
    if (auto* health = king ? king->GetComponent<Combat::UnitHealth>() : nullptr) health->TakeDamage(_damage);
  }
  Engine::Destroy(&GetGameObject(), LANDED_UNIT_LIFETIME);
}

// ---- Cannon ------------------------------------------------------------------------

void StandInCannon::ForceReset() {
  ++_forceResetCount;
  // A reset still pending from the last shot would otherwise set the cannon to Empty in the middle
  // of the next one.
  StopSequence(_resetSequence);
  _resetSequence.Reset();
  _state = Combat::CannonState::Empty;
}

bool StandInCannon::Load() {
  if (_state != Combat::CannonState::Empty) return false;
  _state = Combat::CannonState::Loaded;
  return true;
}

bool StandInCannon::Fire(int unitCount) {
  if (_state != Combat::CannonState::Loaded && _state != Combat::CannonState::Aiming) return false;
  _state = Combat::CannonState::Fired;
  ++_shotCount;
  Engine::Vector2 muzzle = GetTransform().Position();
  for (int i = 0; i < unitCount; ++i) {
    Engine::GameObject* unit = Engine::CreateGameObject("StandInUnit");
    unit->GetTransform().SetPosition(muzzle);
    unit->AddComponent<StandInLaunchedUnit>(_settings.Owner, _settings.FlightTime, _settings.UnitDamage);
  }
  _resetSequence = StartSequence(ResetAfterDelay());
  return true;
}

Engine::Sequence StandInCannon::ResetAfterDelay() {
  co_await Engine::WaitSeconds(_settings.ResetDelay);
  _state = Combat::CannonState::Empty;
  _resetSequence.Reset();
}

// ---- Opponent ------------------------------------------------------------------------

void StandInOpponent::StartDefenseTurn() {
  ++_defenseTurns;
  BeginTurn(false);
}

void StandInOpponent::StartAttackTurn() {
  ++_attackTurns;
  BeginTurn(true);
}

void StandInOpponent::BeginTurn(bool attack) {
  StopSequence(_turnSequence);
  _turnRunning = true;
  _turnSequence = StartSequence(PlayTurn(attack));
}

Engine::Sequence StandInOpponent::PlayTurn(bool attack) {
  if (_settings.TurnDuration < 0) co_return;
  co_await Engine::WaitSeconds(_settings.TurnDuration);
  if (StandInCannon* cannon = attack ? _settings.Cannon.Get() : nullptr) {
    cannon->Load();
    cannon->Fire(_settings.UnitsPerShot);
  }
  // CompleteTurn stops the sequence held here; dropping the handle first keeps this running
  // sequence from stopping itself.
  _turnSequence.Reset();
  CompleteTurn();
}

void StandInOpponent::CancelTurn() {
  ++_cancelCount;
  StopSequence(_turnSequence);
  _turnSequence.Reset();
  _turnRunning = false;
}

void StandInOpponent::CompleteTurn() {
  StopSequence(_turnSequence);
  _turnSequence.Reset();
  _turnRunning = false;
  // Raised last, so a listener may start the next turn at once without its new handle or running
  // flag being cleared afterwards.
  _onTurnComplete.Raise();
}

}  // namespace Project::Gameplay
