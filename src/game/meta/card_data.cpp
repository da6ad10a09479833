/*
 * Reads a card's stats and prices by scanning its lists for a key, and resolves its template name
 * through one lookup function shared by every card. Until SetTemplateLookup has run, UnitPrefab
 * gives null.
 */
#include "game/meta/card_data.h"

namespace Project::Meta {

namespace {
// Built on first use, so it is ready even for calls made during static initialization.
CardData::TemplateLookup& Lookup() {
  static CardData::TemplateLookup lookup;
  return lookup;
}

// UseScaling stays false, so growth is flat whatever the steepness: Attack at level 3 is 10 + 2 *
// 2 = 14.
CardStatEntry MakeStat(const char* key, float base, float perLevel, float steepness) {
  CardStatEntry e;
  e.StatKey = key;
  e.BaseValue = base;
  e.IncreasePerLevel = perLevel;
  e.ScalingSteepness = steepness;
  return e;
}
}  // namespace

CardData::CardData()
    : _stats{MakeStat("Attack", 10, 2, 0.1f), MakeStat("Health", 100, 10, 0.1f), MakeStat("UnitCount", 1, 0, 0)},
      _upgradeCosts{UpgradeCostEntry::DefaultCoin()} {}

void CardData::SetTemplateLookup(TemplateLookup lookup) { Lookup() = std::move(lookup); }

Engine::PrefabRef CardData::UnitPrefab() const {
  if (_unitPrefab.empty() || !Lookup()) return nullptr;
  return Lookup()(*this, _unitPrefab);
}

bool CardData::TryGetStat(std::string_view statKey, CardStatEntry& entry) const {
  for (const CardStatEntry& s : _stats) {
    if (s.StatKey == statKey) {
      entry = s;
      return true;
    }
  }
  entry = CardStatEntry{};
  return false;
}

float CardData::GetStatValue(std::string_view statKey, int level) const {
  CardStatEntry entry;
  return TryGetStat(statKey, entry) ? entry.GetValue(level) : 0.f;
}

int CardData::GetUpgradeCost(std::string_view currencyKey, int currentLevel) const {
  for (const UpgradeCostEntry& c : _upgradeCosts)
    if (c.CurrencyKey == currencyKey) return c.GetCost(currentLevel);
  return 0;
}

}  // namespace Project::Meta
