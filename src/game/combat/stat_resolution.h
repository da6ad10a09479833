#pragma once
// How the numbers a unit fights with are resolved from its UnitStats, its card and
// the bot's bonuses. The cannon applies these when it loads and fires; the unit
// behaviour holds a CardOverrides and asks it at activation and in combat.
#include <optional>

#include "game/core/defense_type.h"

namespace Project::Combat {

class UnitHealth;
class UnitStats;

/// Units one player shot spawns. With the battle hand's template-stats switch on: the template's
/// UnitCount, or defaultCount without stats. Otherwise the card's "UnitCount" at its level (0 when
/// missing) rounded half to even, or defaultCount when that gives less than 1.
int ResolveShotUnitCount(bool usePrefabStatsForPlayer, const UnitStats* templateStats, float cardUnitCount,
                         int defaultCount);

struct StatOverride {
  float HP = 0;
  float Damage = 0;
};

/// The override a bot unit gets when at least one bonus is above 0: (base HP + hpPlus, base damage +
/// attackPlus), with bases from the stats or 100 and 10 without stats. None when both bonuses are <= 0.
std::optional<StatOverride> ResolveBotOverride(const UnitStats* stats, float hpPlus, float attackPlus);

/// Card values that replace a unit's stats; -1 (any value <= 0) means no override.
class CardOverrides {
 public:
  float HPOverride() const { return _cardHPOverride; }
  float DamageOverride() const { return _cardDamageOverride; }

  /// Stores each value when above 0 (else -1), then initialises the health at once with hp, or the
  /// stats' MaxHP when hp <= 0, if that is above 0 and a health exists: the unit flies at full strength.
  void Set(float hp, float damage, const UnitStats* stats, UnitHealth* health);
  /// The override HP when set, else the stats' MaxHP, else 0.
  float ResolvedMaxHP(const UnitStats* stats) const;
  /// The override damage when set, else the stats' Damage, else 0.
  float ResolvedDamage(const UnitStats* stats) const;
  /// At activation: initialises the health with ResolvedMaxHP only if it was never initialised
  /// (MaxHP <= 0); a health that already has hit points keeps them.
  void InitializeHealthIfUnset(UnitHealth* health, const UnitStats* stats) const;

 private:
  float _cardHPOverride = -1;
  float _cardDamageOverride = -1;
};

/// Damage dealt to a defense: resolvedDamage x BuildingDamagePercent when the stats allow that
/// defense type, else 0 (also without stats).
float ResolveDefenseDamage(float resolvedDamage, const UnitStats* stats, Building::DefenseType type);

}  // namespace Project::Combat
