#pragma once
// Extra stats the bot's side receives in one match as the player keeps winning: added to
// the bot's buildings, its fired units and its King. Six floats, all 0 for no bonus.
#include "engine/store/json_record.h"

namespace Project::Gameplay {

struct StatBonus {
  float DefenseHPPlus = 0;     ///< "Extra HP added to bot defense buildings."
  float DefenseAttackPlus = 0; ///< "Extra damage added to bot defense buildings (traps, turrets)."
  float AttackHPPlus = 0;      ///< "Extra HP added to bot attack units."
  float AttackAttackPlus = 0;  ///< "Extra damage added to bot attack units."
  float KingHPPlus = 0;        ///< "Extra HP added to the enemy King."
  float KingAttackPlus = 0;    ///< "Extra damage added to the enemy King."
  // Bonuses only ever add; a King or building with a million extra hit points is already absurd.
  ENGINE_JSON_RECORD(StatBonus, ENGINE_RANGE(DefenseHPPlus, 0, 1e6), ENGINE_RANGE(DefenseAttackPlus, 0, 1e5),
                     ENGINE_RANGE(AttackHPPlus, 0, 1e6), ENGINE_RANGE(AttackAttackPlus, 0, 1e5),
                     ENGINE_RANGE(KingHPPlus, 0, 1e6), ENGINE_RANGE(KingAttackPlus, 0, 1e5));
};

}  // namespace Project::Gameplay
