/*
 * Builds the card views for one category and deck, and reports which card is picked. RebuildList
 * destroys the old views, sorts the player's copies, makes a view for each and finishes through
 * SelectCardVisual, the same path a press takes. A rebuild that shows an unlocked card therefore
 * raises OnCardSelected, so a listener must not rebuild the list from that event or the two would
 * call each other endlessly. Views are held by handle and the selection also by card id, which
 * outlives them.
 */
#include "game/ui/armory_unit_list_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/meta/card_data.h"
#include "game/meta/card_instance.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/ui/card_ui.h"
#include "game/ui/ui_factory.h"

namespace Project::UI {

int TierRank(const Meta::CardMetaConfig* catalogue, const std::string& cardId) {
  const Meta::CardData* data = catalogue ? catalogue->GetCardById(cardId) : nullptr;
  return static_cast<int>(data ? data->Tier() : Meta::CardTier::Common);
}

ArmoryUnitListController::ArmoryUnitListController(const ArmoryUnitListSettings& s)
    : _contentParent(s.ContentParent),
      _cardSize(s.CardSize),
      _cardMetaConfig(s.CardMetaConfig),
      _selectedTint(s.SelectedTint),
      _unselectedTint(s.UnselectedTint) {}

const Meta::CardMetaConfig* ArmoryUnitListController::Catalogue() const {
  // Looked up on each call, so a catalogue loaded after construction is still found; the result
  // can be null.
  return _cardMetaConfig ? _cardMetaConfig : Meta::CardMetaConfig::Loaded();
}

void ArmoryUnitListController::ShowCardsForCategory(Meta::CardCategory category, Meta::DeckType deckType) {
  _currentCategory = category;
  _currentDeckType = deckType;
  RebuildList();
}

// Leaves _selectedCardId alone, since RebuildList needs it to find the same card among the new
// views.
void ArmoryUnitListController::ClearList() {
  for (const Engine::Handle<CardUI>& view : _spawnedCards) {
    if (CardUI* v = view.Get()) {
      // Hidden at once so the layout never places a view that is on its way out.
      v->GetGameObject().SetActive(false);
      Engine::Destroy(&v->GetGameObject());
    }
  }
  _spawnedCards.clear();
  _selectedCardGO.Reset();
}

void ArmoryUnitListController::RebuildList() {
  ClearList();
  Engine::RectTransform* content = _contentParent.Get();
  const Meta::CardMetaConfig* catalogue = Catalogue();
  // The old views are gone by now, so a return here leaves an empty list and raises no selection
  // event.
  if (!Meta::PlayerCardCollection::HasInstance() || !Meta::PlayerDeckManager::HasInstance() || !content || !catalogue) return;
  Meta::PlayerCardCollection* collection = Meta::PlayerCardCollection::Instance();
  const Meta::PlayerDeck* deck = Meta::PlayerDeckManager::Instance()->GetDeck(_currentDeckType);

  std::vector<Meta::CardInstance*> copies = collection->GetInstancesByCategory(_currentCategory);
  auto inDeck = [deck](const Meta::CardInstance* c) { return deck && deck->ContainsCard(c->CardId()); };
  // Stable, so copies equal on all three keys keep the collection's order. A Common card in the
  // deck stands before a higher-tier card outside it.
  std::stable_sort(copies.begin(), copies.end(), [&](const Meta::CardInstance* a, const Meta::CardInstance* b) {
    if (inDeck(a) != inDeck(b)) return inDeck(a);
    if (a->IsUnlocked() != b->IsUnlocked()) return a->IsUnlocked();
    return TierRank(catalogue, a->CardId()) > TierRank(catalogue, b->CardId());
  });

  CardUI* keep = nullptr;
  CardUI* firstUnlocked = nullptr;
  Meta::CardInstance* keepCopy = nullptr;
  Meta::CardInstance* firstCopy = nullptr;
  for (Meta::CardInstance* copy : copies) {
    const Meta::CardData* data = catalogue->GetCardById(copy->CardId());
    if (!data) continue;
    Placement at;
    at.Size = _cardSize;
    CardUI* view = BuildCardView(&content->GetGameObject(), "ArmoryCard_" + data->CardId(), at);
    view->Setup(data, copy, catalogue);
    view->SetEquipped(inDeck(copy));
    _spawnedCards.emplace_back(view);
    // Locked copies stop here: they get no button and can become neither the kept nor the first
    // selection.
    if (!copy->IsUnlocked()) continue;
    Engine::GameObject& go = view->GetGameObject();
    auto* button = go.GetOrAddComponent<Engine::Button>();
    button->SetTargetGraphic(view->Background());
    Engine::Handle<CardUI> handle(view);
    // The handle is empty once the view is destroyed, but data and copy are plain pointers and
    // must outlive the button.
    button->OnClick().Add([this, handle, data, copy] {
      if (CardUI* v = handle.Get()) SelectCardVisual(v, data, copy);
    }, this);
    if (!firstUnlocked) {
      firstUnlocked = view;
      firstCopy = copy;
    }
    if (!_selectedCardId.empty() && copy->CardId() == _selectedCardId) {
      keep = view;
      keepCopy = copy;
    }
  }
  // With no kept card, for instance after a change of category, the first unlocked one in sorted
  // order is taken.
  CardUI* chosen = keep ? keep : firstUnlocked;
  Meta::CardInstance* chosenCopy = keep ? keepCopy : firstCopy;
  if (chosen) SelectCardVisual(chosen, chosen->Data(), chosenCopy);
}

void ArmoryUnitListController::SelectCardVisual(CardUI* cardView, const Meta::CardData* data, Meta::CardInstance* instance) {
  // The old tint goes first, so pressing the selected card again still ends in the selected tint.
  if (CardUI* previous = _selectedCardGO.Get())
    if (Engine::UIImage* bg = previous->Background()) bg->SetColor(_unselectedTint);
  _selectedCardGO = Engine::Handle<CardUI>(cardView);
  _selectedCardId = data ? data->CardId() : std::string();
  if (cardView)
    if (Engine::UIImage* bg = cardView->Background()) bg->SetColor(_selectedTint);
  // Raised last, so listeners already read the new SelectedCardId.
  OnCardSelected.Raise(data, instance);
}

}  // namespace Project::UI
