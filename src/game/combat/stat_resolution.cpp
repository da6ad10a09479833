/*
 * Picks the numbers a unit fights with, taking a card or bot value first, then the stats record,
 * then a fixed default. The free functions keep no state; CardOverrides remembers two values that
 * Set writes and the Resolved getters read. For a card's HP to count in InitializeHealthIfUnset,
 * Set has to run first.
 */
#include "game/combat/stat_resolution.h"

#include "engine/core/math.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_stats.h"

namespace Project::Combat {

namespace {
// What a unit without a stats record fights with when the bot adds its bonuses.
constexpr float BASE_HP_WITHOUT_STATS = 100;
constexpr float BASE_DAMAGE_WITHOUT_STATS = 10;
}  // namespace

int ResolveShotUnitCount(bool usePrefabStatsForPlayer, const UnitStats* templateStats, float cardUnitCount,
                         int defaultCount) {
  if (usePrefabStatsForPlayer) return templateStats ? templateStats->UnitCount() : defaultCount;
  if (cardUnitCount <= 0) return defaultCount;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 0.5 gives 0, which the
  // next line turns into defaultCount.
  auto rounded = static_cast<long long>(Engine::Mathf::RoundHalfEven(cardUnitCount));
  return rounded < 1 ? defaultCount : static_cast<int>(rounded);
}

std::optional<StatOverride> ResolveBotOverride(const UnitStats* stats, float hpPlus, float attackPlus) {
  if (hpPlus <= 0 && attackPlus <= 0) return std::nullopt;
  float baseHP = stats ? stats->MaxHP() : BASE_HP_WITHOUT_STATS;
  float baseDamage = stats ? stats->Damage() : BASE_DAMAGE_WITHOUT_STATS;
  // Without stats, hpPlus 20 and attackPlus 0 give 120 HP and 10 damage. A negative bonus beside a
  // positive one is still added, so it lowers its base.
  return StatOverride{baseHP + hpPlus, baseDamage + attackPlus};
}

void CardOverrides::Set(float hp, float damage, const UnitStats* stats, UnitHealth* health) {
  _cardHPOverride = hp > 0 ? hp : -1;
  _cardDamageOverride = damage > 0 ? damage : -1;
  float initial = hp > 0 ? hp : (stats ? stats->MaxHP() : 0.f);
  if (initial > 0 && health) health->Initialize(initial);
}

float CardOverrides::ResolvedMaxHP(const UnitStats* stats) const {
  if (_cardHPOverride > 0) return _cardHPOverride;
  return stats ? stats->MaxHP() : 0.f;
}

float CardOverrides::ResolvedDamage(const UnitStats* stats) const {
  if (_cardDamageOverride > 0) return _cardDamageOverride;
  return stats ? stats->Damage() : 0.f;
}

void CardOverrides::InitializeHealthIfUnset(UnitHealth* health, const UnitStats* stats) const {
  if (!health || health->MaxHP() > 0) return;
  health->Initialize(ResolvedMaxHP(stats));
}

float ResolveDefenseDamage(float resolvedDamage, const UnitStats* stats, Building::DefenseType type) {
  if (!stats || !stats->CanAttackDefenseType(type)) return 0;
  return resolvedDamage * stats->BuildingDamagePercent();
}

}  // namespace Project::Combat
