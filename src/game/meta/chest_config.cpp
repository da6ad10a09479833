/*
 * Answers questions about a chest's drop table by scanning its lists on each call, and lets a
 * reward package refer to a chest by record name. A reference that resolves to nothing falls back
 * to Common, for the card's tier as for the chest's tier and name.
 */
#include "game/meta/chest_config.h"

#include <algorithm>
#include <cctype>


namespace Project::Meta {

CardTier ChestItemEntry::ItemTier() const {
  const CardData* card = Card();
  return card ? card->Tier() : CardTier::Common;
}

const std::string& ChestConfig::RecordName() const {
  const std::string& name = Engine::Config::NameOf(*this);
  return name.empty() ? _chestName : name;
}

std::string ChestConfig::FormattedChestName() const {
  std::string upper = _chestName;
  // Taking unsigned char matters because toupper is undefined for negative char values; "Rare"
  // becomes "RARE", a line break and "CHEST".
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper + "\nCHEST";
}

float ChestConfig::GetTotalWeight() const {
  float total = 0;
  for (const TierChance& chance : _tierChances) total += chance.Weight();
  return total;
}

float ChestConfig::GetWeightForTier(CardTier tier) const {
  for (const TierChance& chance : _tierChances)
    if (chance._tier == tier) return chance.Weight();
  return 0;
}

std::vector<const ChestItemEntry*> ChestConfig::GetItemsOfTier(CardTier tier) const {
  std::vector<const ChestItemEntry*> out;
  for (const ChestItemEntry& entry : _itemPool)
    if (entry.ItemTier() == tier) out.push_back(&entry);
  return out;
}

std::vector<const ChestItemEntry*> ChestConfig::GetItemsOfCategory(CardCategory category) const {
  std::vector<const ChestItemEntry*> out;
  for (const ChestItemEntry& entry : _itemPool)
    if (const CardData* card = entry.Card(); card && card->Category() == category) out.push_back(&entry);
  return out;
}

ChestRewardData::ChestRewardData(const Meta::ChestConfig* config, int count)
    : _chestConfig(config ? Engine::Config::NameOf(*config) : std::string()), _count(count < 1 ? 1 : count) {}

ChestTier ChestRewardData::Tier() const {
  // ChestConfig is the accessor inside this struct, so the type has to be written
  // Meta::ChestConfig.
  const Meta::ChestConfig* config = ChestConfig();
  return config ? config->Tier() : ChestTier::Common;
}

std::string ChestRewardData::ChestName() const {
  const Meta::ChestConfig* config = ChestConfig();
  return config ? config->ChestName() : "Common";
}

}  // namespace Project::Meta
