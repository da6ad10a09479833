#pragma once
// The armory's scrolling list of the player's cards of one category: cards in the chosen
// deck first, then unlocked ones, then the rarer first. Pressing an unlocked card selects it
// (its frame takes the selected tint); locked cards show but cannot be picked. The selection
// is kept by card id across rebuilds, so an upgrade keeps the same card selected.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/deck_type.h"
#include "game/meta/card_category.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Project::Meta {
class CardData;
class CardInstance;
class CardMetaConfig;
}  // namespace Project::Meta

namespace Project::UI {

class CardUI;

struct ArmoryUnitListSettings {
  /// The scroll content that receives the card views (its layout group places them).
  Engine::Handle<Engine::RectTransform> ContentParent;
  Engine::Vector2 CardSize{220, 293};
  /// Null: the loaded catalogue.
  const Meta::CardMetaConfig* CardMetaConfig = nullptr;
  Engine::Color SelectedTint{1, 0.85f, 0.4f, 1};
  Engine::Color UnselectedTint{1, 1, 1, 1};
};

class ArmoryUnitListController : public Engine::Component {
 public:
  explicit ArmoryUnitListController(const ArmoryUnitListSettings& settings = {});

  /// (card, owned copy) when a card is selected; both are present.
  Engine::Event<const Meta::CardData*, Meta::CardInstance*> OnCardSelected;

  Meta::CardCategory CurrentCategory() const { return _currentCategory; }
  Meta::DeckType CurrentDeckType() const { return _currentDeckType; }
  const std::string& SelectedCardId() const { return _selectedCardId; }
  /// The views in list order (empty handles for destroyed ones).
  const std::vector<Engine::Handle<CardUI>>& SpawnedCards() const { return _spawnedCards; }

  void ShowCardsForCategory(Meta::CardCategory category, Meta::DeckType deckType);
  void RebuildList();
  void RefreshList() { RebuildList(); }
  void SelectCardVisual(CardUI* cardView, const Meta::CardData* data, Meta::CardInstance* instance);
  void ClearList();

 private:
  const Meta::CardMetaConfig* Catalogue() const;

  Engine::Handle<Engine::RectTransform> _contentParent;
  Engine::Vector2 _cardSize;
  const Meta::CardMetaConfig* _cardMetaConfig;
  Engine::Color _selectedTint;
  Engine::Color _unselectedTint;
  Meta::CardCategory _currentCategory = Meta::CardCategory::Attack;
  Meta::DeckType _currentDeckType = Meta::DeckType::Attack;
  std::vector<Engine::Handle<CardUI>> _spawnedCards;
  Engine::Handle<CardUI> _selectedCardGO;
  std::string _selectedCardId;
};

/// Sort key shared by the card lists: higher tiers first; a card the catalogue lacks counts as Common.
int TierRank(const Meta::CardMetaConfig* catalogue, const std::string& cardId);

}  // namespace Project::UI
