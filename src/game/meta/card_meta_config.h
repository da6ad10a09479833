#pragma once
// The catalogue: every card of the game in order, and the background picture per tier
// (a "CardMetaConfig" record of data/cards.json).
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/config_ref.h"
#include "game/meta/card_data.h"

namespace Project::Meta {

class CardMetaConfig {
 public:
  /// Every card in catalogue order; an entry may read absent once records are cleared.
  const std::vector<Engine::ConfigRef<CardData>>& AllCards() const { return _allCards; }
  /// The first present card with exactly this id (case-sensitive), or null.
  const CardData* GetCardById(std::string_view cardId) const;
  /// New lists of the present cards of a category or tier, in catalogue order.
  std::vector<const CardData*> GetCardsByCategory(CardCategory category) const;
  std::vector<const CardData*> GetCardsByTier(CardTier tier) const;
  /// Background sprite name of a tier; any unknown tier gives the common background.
  const std::string& GetTierBackground(CardTier tier) const;
  bool AutoCollect() const { return _autoCollect; }

  /// The catalogue the game runs on: the first loaded CardMetaConfig record, or null.
  static const CardMetaConfig* Loaded();

  std::string _commonBackground;
  std::string _rareBackground;
  std::string _epicBackground;
  std::string _legendaryBackground;
  std::vector<Engine::ConfigRef<CardData>> _allCards;
  /// Authoring aid only: no effect while the game runs.
  bool _autoCollect = true;
  ENGINE_CONFIG_RECORD(CardMetaConfig, "CardMetaConfig", (_commonBackground), (_rareBackground), (_epicBackground),
                       (_legendaryBackground), _allCards, (_autoCollect));
};

}  // namespace Project::Meta
