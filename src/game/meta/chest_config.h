#pragma once
// A chest: a designer-authored drop table of cards (a "ChestConfig" record of
// data/chests.json), and the chest rewards that carry it inside reward packages.
#include <string>
#include <vector>

#include "engine/store/config_ref.h"
#include "game/meta/card_data.h"

namespace Project::Meta {

/// Rarity of the chest itself, for its look. The drop weights go by CardTier.
enum class ChestTier { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
ENGINE_JSON_ENUM(ChestTier, Common, Rare, Epic, Legendary);

/// One card the chest can drop; its chance goes by the card's own tier.
struct ChestItemEntry {
  Engine::ConfigRef<CardData> _card;

  const CardData* Card() const { return _card.Get(); }
  /// The card's tier, Common without a card.
  CardTier ItemTier() const;
  ENGINE_JSON_RECORD(ChestItemEntry, _card);
};

/// Relative weight of one card tier; negative weights count as 0.
struct TierChance {
  CardTier _tier = CardTier::Common;
  float _weight = 1;

  TierChance() = default;
  TierChance(CardTier tier, float weight) : _tier(tier), _weight(weight < 0 ? 0 : weight) {}
  float Weight() const { return _weight < 0 ? 0 : _weight; }
  ENGINE_JSON_RECORD(TierChance, _tier, ENGINE_REQUIRED_RANGE(_weight, 0, 1e6));
};

/// One drop of the first opening; at least one copy.
struct ForcedReward {
  Engine::ConfigRef<CardData> _card;
  int _count = 1;

  ForcedReward() = default;
  ForcedReward(Engine::ConfigRef<CardData> card, int count) : _card(std::move(card)), _count(count < 1 ? 1 : count) {}
  const CardData* Card() const { return _card.Get(); }
  int Count() const { return _count < 1 ? 1 : _count; }
  ENGINE_JSON_RECORD(ForcedReward, _card, ENGINE_RANGE(_count, 1, 1000));
};

class ChestConfig {
 public:
  const std::string& ChestName() const { return _chestName; }
  ChestTier Tier() const { return _tier; }
  /// Sprite names (content code draws them).
  const std::string& ChestIcon() const { return _chestIcon; }
  const std::string& ChestOpenBg() const { return _chestOpenBg; }
  const std::vector<ChestItemEntry>& ItemPool() const { return _itemPool; }
  int ItemsToDrop() const { return _itemsToDrop < 0 ? 0 : _itemsToDrop; }
  bool PreventDuplicates() const { return _preventDuplicates; }
  bool ExcludeOwnedCards() const { return _excludeOwnedCards; }
  bool GuaranteeAttackAndDefense() const { return _guaranteeAttackAndDefense; }
  const std::vector<TierChance>& TierChances() const { return _tierChances; }
  bool HasFirstOpenRewards() const { return _hasFirstOpenRewards; }
  const std::vector<ForcedReward>& FirstOpenRewards() const { return _firstOpenRewards; }

  /// The record's own name, under which its first opening is remembered; the chest name
  /// for a record authored in place rather than loaded.
  const std::string& RecordName() const;
  /// The two-line caption: the name in upper case, then "CHEST".
  std::string FormattedChestName() const;
  float GetTotalWeight() const;
  /// The weight of the first entry for the tier, 0 if none.
  float GetWeightForTier(CardTier tier) const;
  /// Pool entries of the tier (entries without a card count as Common), in pool order.
  std::vector<const ChestItemEntry*> GetItemsOfTier(CardTier tier) const;
  bool HasItemsOfTier(CardTier tier) const { return !GetItemsOfTier(tier).empty(); }
  /// Pool entries whose card has the category, in pool order.
  std::vector<const ChestItemEntry*> GetItemsOfCategory(CardCategory category) const;

  // Record fields (public so tools and tests can author a chest in place).
  std::string _chestName = "Common";
  ChestTier _tier = ChestTier::Common;
  std::string _chestIcon;
  std::string _chestOpenBg;
  std::vector<ChestItemEntry> _itemPool;
  int _itemsToDrop = 3;
  bool _preventDuplicates = false;
  bool _excludeOwnedCards = false;
  bool _guaranteeAttackAndDefense = false;
  std::vector<TierChance> _tierChances{{CardTier::Common, 60}, {CardTier::Rare, 25}, {CardTier::Epic, 10},
                                       {CardTier::Legendary, 5}};
  bool _hasFirstOpenRewards = false;
  std::vector<ForcedReward> _firstOpenRewards;
  ENGINE_CONFIG_RECORD(ChestConfig, "ChestConfig", _chestName, (_tier), (_chestIcon), (_chestOpenBg), _itemPool,
                       ENGINE_RANGE(_itemsToDrop, 0, 100), (_preventDuplicates), (_excludeOwnedCards), (_guaranteeAttackAndDefense),
                       (_tierChances), (_hasFirstOpenRewards), (_firstOpenRewards));
};

/// A number of chests of one kind, as carried in reward packages (at least one).
struct ChestRewardData {
  Engine::ConfigRef<Meta::ChestConfig> _chestConfig;
  int _count = 1;

  ChestRewardData() = default;
  /// The config must be a loaded record: packages name their chests by record name.
  ChestRewardData(const Meta::ChestConfig* config, int count);
  const Meta::ChestConfig* ChestConfig() const { return _chestConfig.Get(); }
  int Count() const { return _count < 1 ? 1 : _count; }
  ChestTier Tier() const;
  /// The chest's name, "Common" without a config.
  std::string ChestName() const;
  ENGINE_JSON_RECORD(ChestRewardData, _chestConfig, ENGINE_RANGE(_count, 1, 1000));
};

}  // namespace Project::Meta
