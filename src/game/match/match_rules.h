#pragma once
// How a match's turns run for the player's side: the moves of the first round of turns and
// of every later one, the pauses around each phase, and how long a turn and the whole match
// may last. Loaded from data/match_rules.json
// (type "MatchRules"); the battle scenes use the record named "Default". The bot's moves
// come from its brain.
#include "engine/store/config_database.h"
#include "game/match/match_manager.h"
#include "game/match/match_timer_controller.h"
#include "game/match/turn_timer_controller.h"

namespace Project::Gameplay {

class MatchRules {
 public:
  static constexpr const char* DEFAULT_NAME = "Default";
  /// The loaded "Default" record, or null with an error logged.
  static const MatchRules* Default() { return Engine::Config::Require<MatchRules>(DEFAULT_NAME); }

  /// The cycle's settings with these rules' moves and pauses; the rest as given.
  MatchManagerSettings Apply(MatchManagerSettings settings) const {
    settings.InitialDefenseMoves = _initialDefenseMoves;
    settings.InitialAttackMoves = _initialAttackMoves;
    settings.RefillDefenseMoves = _refillDefenseMoves;
    settings.RefillAttackMoves = _refillAttackMoves;
    settings.DefensePhaseEndDelay = _defensePhaseEndDelay;
    settings.DefenseTransitionDelay = _defenseTransitionDelay;
    settings.AttackPhaseEndDelay = _attackPhaseEndDelay;
    settings.AttackTransitionDelay = _attackTransitionDelay;
    return settings;
  }
  /// The turn timer's settings with these rules' defense and attack limits; the rest as given.
  TurnTimerSettings Apply(TurnTimerSettings settings) const {
    settings.DefenseTimeLimit = _defenseTimeLimit;
    settings.AttackTimeLimit = _attackTimeLimit;
    return settings;
  }
  /// The match timer's settings with these rules' match length; the rest as given.
  MatchTimerSettings Apply(MatchTimerSettings settings) const {
    settings.MatchDuration = _matchDuration;
    return settings;
  }

 private:
  int _initialDefenseMoves = 3;
  int _initialAttackMoves = 3;
  int _refillDefenseMoves = 2;
  int _refillAttackMoves = 2;
  float _defensePhaseEndDelay = 1.5f;
  float _defenseTransitionDelay = 1;
  float _attackPhaseEndDelay = 2.5f;
  float _attackTransitionDelay = 2;
  float _defenseTimeLimit = 60;
  float _attackTimeLimit = 45;
  float _matchDuration = 300;

 public:
  ENGINE_CONFIG_RECORD(MatchRules, "MatchRules", ENGINE_RANGE(_initialDefenseMoves, 1, 20),
                       ENGINE_RANGE(_initialAttackMoves, 1, 20), ENGINE_RANGE(_refillDefenseMoves, 1, 20),
                       ENGINE_RANGE(_refillAttackMoves, 1, 20), ENGINE_RANGE(_defensePhaseEndDelay, 0, 30),
                       ENGINE_RANGE(_defenseTransitionDelay, 0, 30), ENGINE_RANGE(_attackPhaseEndDelay, 0, 30),
                       ENGINE_RANGE(_attackTransitionDelay, 0, 30),
                       // Under a few seconds a turn cannot be played; past an hour nobody waits.
                       ENGINE_RANGE(_defenseTimeLimit, 5, 3600), ENGINE_RANGE(_attackTimeLimit, 5, 3600),
                       ENGINE_RANGE(_matchDuration, 30, 36000));
};

}  // namespace Project::Gameplay
