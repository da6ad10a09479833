/*
 * Fills the list of cards that can join a deck, and takes cards dropped back onto it. A rebuild
 * discards the old views, sorts the owned copies of the chosen category and makes a view for each
 * known card the deck does not hold. Unlocked views get a DraggableCard with the data a drop
 * needs. The drop area changes the deck through its manager and reports the outcome by event; it
 * does not rebuild the list itself.
 */
#include "game/ui/deck_unit_list_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/ui/armory_unit_list_controller.h"
#include "game/ui/card_ui.h"
#include "game/ui/deck_slot_drop_target.h"
#include "game/ui/draggable_card.h"
#include "game/ui/ui_factory.h"

namespace Project::UI {

namespace {
constexpr const char* LAST_CARD_REFUSAL = "A deck needs at least one card";
}

DeckUnitListController::DeckUnitListController(const DeckUnitListSettings& s)
    : _contentParent(s.ContentParent), _cardSize(s.CardSize), _rootCanvas(s.RootCanvas), _cardMetaConfig(s.CardMetaConfig) {}

void DeckUnitListController::ShowCardsForCategory(Meta::CardCategory category, Meta::DeckType deckType) {
  _currentCategory = category;
  _currentDeckType = deckType;
  RebuildList();
}

void DeckUnitListController::ClearList() {
  for (const Engine::Handle<CardUI>& view : _spawnedCards) {
    if (CardUI* v = view.Get()) {
      // Hidden at once, whenever the destruction itself takes effect. Handles whose view is
      // already gone are skipped.
      v->GetGameObject().SetActive(false);
      Engine::Destroy(&v->GetGameObject());
    }
  }
  _spawnedCards.clear();
}

void DeckUnitListController::RebuildList() {
  // Clearing comes before the checks, so a rebuild that cannot go on leaves an empty list rather
  // than outdated cards.
  ClearList();
  Engine::RectTransform* content = _contentParent.Get();
  const Meta::CardMetaConfig* catalogue = _cardMetaConfig ? _cardMetaConfig : Meta::CardMetaConfig::Loaded();
  if (!Meta::PlayerCardCollection::HasInstance() || !Meta::PlayerDeckManager::HasInstance() || !content || !catalogue) return;
  const Meta::PlayerDeck* deck = Meta::PlayerDeckManager::Instance()->GetDeck(_currentDeckType);
  std::vector<Meta::CardInstance*> copies = Meta::PlayerCardCollection::Instance()->GetInstancesByCategory(_currentCategory);
  // Unlocked copies come first, then the higher tier rank; equal copies keep the collection's
  // order. A locked card of rank 3 and unlocked ones of ranks 1 and 2 end up as 2, 1, then the
  // locked 3.
  std::stable_sort(copies.begin(), copies.end(), [&](const Meta::CardInstance* a, const Meta::CardInstance* b) {
    if (a->IsUnlocked() != b->IsUnlocked()) return a->IsUnlocked();
    return TierRank(catalogue, a->CardId()) > TierRank(catalogue, b->CardId());
  });
  for (Meta::CardInstance* copy : copies) {
    const Meta::CardData* data = catalogue->GetCardById(copy->CardId());
    // Copies the catalogue does not know are left out. With no deck, nothing counts as already
    // used.
    if (!data || (deck && deck->ContainsCard(copy->CardId()))) continue;
    Placement at;
    at.Size = _cardSize;
    CardUI* view = BuildCardView(&content->GetGameObject(), "DeckCard_" + data->CardId(), at);
    view->Setup(data, copy, catalogue);
    view->SetEquipped(false);
    _spawnedCards.emplace_back(view);
    if (copy->IsLocked()) continue;
    Engine::GameObject& go = view->GetGameObject();
    go.GetOrAddComponent<Engine::CanvasGroup>();
    go.GetOrAddComponent<DraggableCard>()->Setup(copy->CardId(), data, copy, _currentDeckType, _rootCanvas.Get());
  }
}

void DeckListDropArea::OnDrop(Engine::PointerEventData& e) {
  DraggableCard* card = DraggedCard(e);
  // A source index below 0 marks a list entry, so dropping one back on the list changes nothing.
  if (!card || !card->IsDragging() || card->SourceSlotIndex() < 0 || !Meta::PlayerDeckManager::HasInstance()) return;
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::Instance();
  Meta::DeckType type = card->CurrentDeckType();
  const Meta::PlayerDeck* deck = decks->GetDeck(type);
  if (!deck) return;
  // With two filled slots one card may go; with one the drop is refused and the deck stays as it
  // was. A King deck may be emptied.
  if (type != Meta::DeckType::King && deck->FilledSlotCount() <= 1) {
    OnRemoveRefused.Raise(LAST_CARD_REFUSAL);
    return;
  }
  int slot = card->SourceSlotIndex();
  if (decks->RemoveCard(type, slot)) OnCardRemoved.Raise(type, slot);
}

}  // namespace Project::UI
