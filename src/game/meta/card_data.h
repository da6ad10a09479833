#pragma once
// One card of the catalogue (a "CardData" record of data/cards.json): what it fields,
// how its stats grow with its level and what each upgrade costs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/store/config_database.h"
#include "game/meta/card_category.h"
#include "game/meta/card_stat_entry.h"
#include "game/meta/card_tier.h"
#include "game/meta/upgrade_cost_entry.h"

namespace Project::Meta {

class CardData {
 public:
  CardData();

  const std::string& CardId() const { return _cardId; }
  const std::string& CardName() const { return _cardName; }
  CardTier Tier() const { return _tier; }
  CardCategory Category() const { return _category; }
  /// Name of the icon sprite (content code draws it).
  const std::string& Icon() const { return _icon; }
  /// Name of the template created in battle: a unit or King template, or a building template.
  const std::string& UnitPrefabName() const { return _unitPrefab; }
  /// The template itself, through the lookup content code installed; null when unknown.
  Engine::PrefabRef UnitPrefab() const;
  bool StartsUnlocked() const { return _startsUnlocked; }
  const std::vector<CardStatEntry>& Stats() const { return _stats; }
  const std::vector<UpgradeCostEntry>& UpgradeCosts() const { return _upgradeCosts; }
  int MaxLevel() const { return _maxLevel; }
  /// A few words on what the card does in battle, for the screens that describe it; may be empty.
  const std::string& Role() const { return _role; }

  /// The first stat with this exact key; false and an all-zero entry when there is none.
  bool TryGetStat(std::string_view statKey, CardStatEntry& entry) const;
  /// The stat at a level, 0 when the card has no such stat.
  float GetStatValue(std::string_view statKey, int level) const;
  /// The next upgrade's price in one currency (first matching entry), 0 when not listed.
  int GetUpgradeCost(std::string_view currencyKey, int currentLevel) const;
  bool CanUpgrade(int currentLevel) const { return currentLevel < _maxLevel; }

  /// Maps a template name to a template (content code installs it at start-up).
  using TemplateLookup = std::function<Engine::PrefabRef(const CardData&, const std::string&)>;
  static void SetTemplateLookup(TemplateLookup lookup);

  // Catalogue fields (public so tools and tests can author a card in place).
  std::string _cardId;
  std::string _cardName;
  CardTier _tier = CardTier::Common;
  CardCategory _category = CardCategory::Attack;
  std::string _icon;
  std::string _unitPrefab;
  bool _startsUnlocked = false;
  std::vector<CardStatEntry> _stats;
  std::vector<UpgradeCostEntry> _upgradeCosts;
  int _maxLevel = 20;
  std::string _role;
  ENGINE_CONFIG_RECORD(CardData, "CardData", _cardId, _cardName, _tier, _category, (_icon), _unitPrefab,
                       (_startsUnlocked), _stats, _upgradeCosts, ENGINE_RANGE(_maxLevel, 1, 1000), (_role));
};

}  // namespace Project::Meta
