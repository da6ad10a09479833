/*
 * Answers catalogue questions by walking _allCards from the front and resolving each reference as
 * it goes, so absent records are skipped and nothing is cached. Lookups are linear, and the lists
 * hold pointers to the records, not copies.
 */
#include "game/meta/card_meta_config.h"

namespace Project::Meta {

const CardData* CardMetaConfig::GetCardById(std::string_view cardId) const {
  for (const auto& ref : _allCards)
    if (const CardData* card = ref.Get(); card && card->CardId() == cardId) return card;
  return nullptr;
}

std::vector<const CardData*> CardMetaConfig::GetCardsByCategory(CardCategory category) const {
  std::vector<const CardData*> out;
  for (const auto& ref : _allCards)
    if (const CardData* card = ref.Get(); card && card->Category() == category) out.push_back(card);
  return out;
}

std::vector<const CardData*> CardMetaConfig::GetCardsByTier(CardTier tier) const {
  std::vector<const CardData*> out;
  for (const auto& ref : _allCards)
    if (const CardData* card = ref.Get(); card && card->Tier() == tier) out.push_back(card);
  return out;
}

const std::string& CardMetaConfig::GetTierBackground(CardTier tier) const {
  switch (tier) {
    case CardTier::Rare: return _rareBackground;
    case CardTier::Epic: return _epicBackground;
    case CardTier::Legendary: return _legendaryBackground;
    // Takes Common as well as any value outside the enum, so a reference is always returned.
    default: return _commonBackground;
  }
}

const CardMetaConfig* CardMetaConfig::Loaded() {
  auto all = Engine::Config::All<CardMetaConfig>();
  // With several records loaded, the first in the order All gives them wins.
  return all.empty() ? nullptr : all.front();
}

}  // namespace Project::Meta
