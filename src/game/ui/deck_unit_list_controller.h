#pragma once
// The deck builder's strip of cards that can still join the chosen deck: every owned card
// of the category not already in it, unlocked ones first, then the rarer first. Unlocked
// cards can be dragged to the slots; locked ones show their lock and stay put. Cards
// already in the deck never appear. A card dragged out of a slot and dropped on the strip
// leaves the deck (an attack or defense deck keeps at least one card: a battle deals its
// hands from them).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"
#include "game/core/deck_type.h"
#include "game/meta/card_category.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Project::Meta {
class CardMetaConfig;
}

namespace Project::UI {

class CardUI;

struct DeckUnitListSettings {
  Engine::Handle<Engine::RectTransform> ContentParent;
  Engine::Vector2 CardSize{200, 267};
  /// Canvas the floating copies of dragged cards live on.
  Engine::Handle<Engine::GameObject> RootCanvas;
  /// Null: the loaded catalogue.
  const Meta::CardMetaConfig* CardMetaConfig = nullptr;
};

class DeckUnitListController : public Engine::Component {
 public:
  explicit DeckUnitListController(const DeckUnitListSettings& settings = {});

  Meta::CardCategory CurrentCategory() const { return _currentCategory; }
  Meta::DeckType CurrentDeckType() const { return _currentDeckType; }
  const std::vector<Engine::Handle<CardUI>>& SpawnedCards() const { return _spawnedCards; }

  void ShowCardsForCategory(Meta::CardCategory category, Meta::DeckType deckType);
  void RebuildList();
  void RefreshList() { RebuildList(); }
  void ClearList();

 private:
  Engine::Handle<Engine::RectTransform> _contentParent;
  Engine::Vector2 _cardSize;
  Engine::Handle<Engine::GameObject> _rootCanvas;
  const Meta::CardMetaConfig* _cardMetaConfig;
  Meta::CardCategory _currentCategory = Meta::CardCategory::Attack;
  Meta::DeckType _currentDeckType = Meta::DeckType::Attack;
  std::vector<Engine::Handle<CardUI>> _spawnedCards;
};

/// The strip's drop area: a card dragged out of a slot and released here leaves the deck.
class DeckListDropArea : public Engine::Component, public Engine::IDropHandler {
 public:
  /// "A deck needs at least one card" when the last card of an attack or defense deck was dropped.
  Engine::Event<const std::string&> OnRemoveRefused;
  /// (deck, slot index) after a card left the deck.
  Engine::Event<Meta::DeckType, int> OnCardRemoved;

  void OnDrop(Engine::PointerEventData& e) override;
};

}  // namespace Project::UI
