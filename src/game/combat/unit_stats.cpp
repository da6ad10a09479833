/*
 * Applies the limits when a tuned value is read, draws the coin drop and matches a defense type to
 * its flag.
 */
#include "game/combat/unit_stats.h"

#include "engine/core/random.h"

namespace Project::Combat {

float UnitStats::BuildingDamagePercent() const {
  if (_buildingDamagePercent < 0) return 0;
  return _buildingDamagePercent > 1 ? 1 : _buildingDamagePercent;
}

int UnitStats::GetCoinDropAmount() const {
  int max = CoinDropMax();
  // A maximum of 0 returns before the draw, so it uses up no random number.
  if (max <= 0) return 0;
  return Engine::Random::RangeInclusive(CoinDropMin(), max);
}

bool UnitStats::CanAttackDefenseType(Building::DefenseType type) const {
  switch (type) {
    case Building::DefenseType::Trap: return _canAttackTraps;
    case Building::DefenseType::Building: return _canAttackBuildings;
  }
  return false;
}

}  // namespace Project::Combat
