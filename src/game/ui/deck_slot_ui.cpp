/*
 * Draws one deck slot in one of three looks (locked, open or equipped), picked afresh from the
 * slot's current state. BuildDeckSlotView makes the child objects and passes them to DeckSlotUI in
 * a settings struct. Setup then ties the view to a deck type and index and subscribes to the
 * slot's card and lock events, which lead back to Refresh. Refresh needs both a slot and a
 * configuration, so a built view keeps its first look until Setup runs. The DraggableCard on the
 * same object is filled while a card shows and emptied otherwise.
 */
#include "game/ui/deck_slot_ui.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/content/art/art.h"
#include "game/meta/card_data.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/deck_slot.h"
#include "game/meta/card_instance.h"
#include "game/meta/deck_slot_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/ui/card_ui.h"
#include "game/ui/deck_slot_drop_target.h"
#include "game/ui/draggable_card.h"
#include "game/ui/ui_factory.h"

namespace Project::UI {

using Engine::Color;

namespace {
constexpr Color LOCK_TEXT{0.85f, 0.88f, 1.f, 1};

// An empty name, or one that yields no sprite, leaves the image's current sprite in place.
void SetSprite(Engine::UIImage* image, const std::string& name) {
  if (!image || name.empty()) return;
  if (Engine::SpriteRef sprite = Content::Art::Sprite(name)) image->SetSprite(sprite);
}
}  // namespace

std::string DeckSlotUI::LockText(int requiredLevel) { return Engine::StrFormat("Unlocks at Level {0}", requiredLevel); }

DeckSlotUI::DeckSlotUI(const DeckSlotUISettings& s)
    : _slotImage(s.SlotImage),
      _slotLockText(s.SlotLockText),
      _cardIconImage(s.CardIconImage),
      _cardNameText(s.CardNameText),
      _cardNameTextShadow(s.CardNameTextShadow),
      _cardLevelBg(s.CardLevelBg),
      _cardLevelValue(s.CardLevelValue),
      _slotButton(s.SlotButton),
      _dragCanvas(s.DragCanvas) {
  // Read before any name is fitted: ShowEquipped starts each fit from this size, so one long name
  // does not make the next one smaller. It stays 0 without a name text, and names are then set
  // without fitting.
  if (Engine::Text* name = _cardNameText.Get()) _nameFontSize = name->FontSize();
}

void DeckSlotUI::Awake() {
  // Passing this as the owner lets OnDestroy remove the listener, whose lambda holds a raw pointer
  // to the view.
  if (Engine::Button* b = _slotButton.Get()) b->OnClick().Add([this] { HandleClick(); }, this);
}

void DeckSlotUI::OnDestroy() {
  if (Engine::Button* b = _slotButton.Get()) b->OnClick().RemoveAllOwner(this);
  _slotEvents.Clear();
}

// Looks the slot up by deck type and index on every call. The pointer given to Setup serves only
// when there is no manager or it has no such deck; a null from GetSlot is returned as it is.
Meta::DeckSlot* DeckSlotUI::DeckSlot() const {
  if (Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny())
    if (Meta::PlayerDeck* deck = decks->GetDeck(_deckType)) return deck->GetSlot(_slotIndex);
  return _deckSlot;
}

void DeckSlotUI::Setup(Meta::DeckType deckType, int slotIndex, Meta::DeckSlot* deckSlot, const Meta::DeckSlotConfig* config) {
  // Dropping the old subscriptions first lets a view be set up again for another slot without the
  // former one still redrawing it.
  _slotEvents.Clear();
  _deckType = deckType;
  _slotIndex = slotIndex;
  _deckSlot = deckSlot;
  if (config) _deckSlotConfig = config;
  // A configuration passed in wins over the one kept, and the loaded one comes last. If that is
  // null too, Refresh leaves the view as it is.
  if (!_deckSlotConfig) _deckSlotConfig = Meta::DeckSlotConfig::Loaded();
  // The deck type and index must be stored by now, because DeckSlot() uses them; the events come
  // from the slot it finds, which need not be the pointer passed in.
  if (Meta::DeckSlot* slot = DeckSlot()) {
    _slotEvents.Add(slot->OnCardChanged, [this](Meta::DeckSlot&) { Refresh(); });
    _slotEvents.Add(slot->OnLockChanged, [this](Meta::DeckSlot&) { Refresh(); });
  }
  _isSetup = true;
  Refresh();
}

void DeckSlotUI::Refresh() {
  Meta::DeckSlot* slot = DeckSlot();
  if (!slot || !_deckSlotConfig) return;
  // The lock is tested before the content, so a locked slot looks locked even if it holds a card.
  if (slot->IsLocked()) ShowLocked(*slot);
  else if (slot->IsEmpty()) ShowOpen();
  else ShowEquipped(slot->CardId());
}

// Shows or hides the icon, both name texts and the level badge together. Hiding also gives the
// DraggableCard an empty card id, which its OnBeginDrag refuses.
void DeckSlotUI::SetCardPartsShown(bool shown) {
  for (Engine::Component* c : {static_cast<Engine::Component*>(_cardIconImage.Get()), static_cast<Engine::Component*>(_cardNameText.Get()),
                               static_cast<Engine::Component*>(_cardNameTextShadow.Get())})
    if (c) c->GetGameObject().SetActive(shown);
  if (Engine::GameObject* badge = _cardLevelBg.Get()) badge->SetActive(shown);
  // Only a card in the slot can be picked up from it.
  if (auto* drag = GetGameObject().GetComponent<DraggableCard>(); drag && !shown) drag->Setup({}, nullptr, nullptr, _deckType, nullptr);
}

// The configuration is used here without a check because Refresh has already ruled out null.
void DeckSlotUI::ShowLocked(const Meta::DeckSlot& slot) {
  SetSprite(_slotImage.Get(), _deckSlotConfig->LockDeckSlotIcon());
  if (Engine::Text* t = _slotLockText.Get()) {
    t->GetGameObject().SetActive(true);
    t->SetText(LockText(slot.RequiredPlayerLevel()));
  }
  SetCardPartsShown(false);
  // HandleClick tests the lock as well, so a click that arrives by another path raises nothing.
  if (Engine::Button* b = _slotButton.Get()) b->SetInteractable(false);
}

void DeckSlotUI::ShowOpen() {
  SetSprite(_slotImage.Get(), _deckSlotConfig->OpenDeckSlotIcon());
  if (Engine::Text* t = _slotLockText.Get()) t->GetGameObject().SetActive(false);
  SetCardPartsShown(false);
  if (Engine::Button* b = _slotButton.Get()) b->SetInteractable(true);
}

// The card data comes from the manager by deck type and index, while cardId finds the owned copy
// and names the card to drag. Without a manager or card data the slot falls back to the open look.
void DeckSlotUI::ShowEquipped(const std::string& cardId) {
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny();
  const Meta::CardData* card = decks ? decks->GetCardDataForSlot(_deckType, _slotIndex) : nullptr;
  if (!card) {
    ShowOpen();
    return;
  }
  // The manager cannot be null past the check above, since the card data came from it.
  if (const Meta::CardMetaConfig* catalogue = decks->GetCardMetaConfig())
    SetSprite(_slotImage.Get(), catalogue->GetTierBackground(card->Tier()));
  if (Engine::Text* t = _slotLockText.Get()) t->GetGameObject().SetActive(false);
  SetCardPartsShown(true);
  SetSprite(_cardIconImage.Get(), card->Icon());
  // A long name ("Archer Tower") shrinks a little to stay whole before "..." cuts it.
  for (Engine::Text* t : {_cardNameText.Get(), _cardNameTextShadow.Get()}) {
    if (!t) continue;
    t->SetWordWrapping(false);
    t->SetOverflowMode(Engine::TextOverflowMode::Ellipsis);
    // The built size is the upper limit of the fit and the scaled size the lower one; the shadow
    // gets the same limits as the name so that the two can match.
    if (_nameFontSize > 0) FitOnOneLine(*t, card->CardName(), _nameFontSize, _nameFontSize * SMALLEST_CARD_NAME_SCALE);
    else t->SetText(card->CardName());
  }
  Meta::PlayerCardCollection* collection = Meta::PlayerCardCollection::InstanceIfAny();
  Meta::CardInstance* copy = collection ? collection->GetCardInstance(cardId) : nullptr;
  if (Engine::Text* t = _cardLevelValue.Get(); t && copy) t->SetText(Engine::StrFormat("Lv.{0}", copy->Level()));
  if (Engine::Button* b = _slotButton.Get()) b->SetInteractable(true);
  if (auto* drag = GetGameObject().GetComponent<DraggableCard>()) {
    // Setup leaves the source slot alone, so it is set separately. The index tells the list's drop
    // area which slot to empty, and keeps the drag from being handed to a scroll view.
    drag->Setup(cardId, card, copy, _deckType, _dragCanvas.Get());
    drag->SetSourceSlot(_slotIndex);
  }
}

void DeckSlotUI::HandleClick() {
  Meta::DeckSlot* slot = DeckSlot();
  // An open slot reports its click whether it is empty or filled; a missing or locked one stays
  // silent.
  if (slot && !slot->IsLocked()) OnSlotClicked.Raise(_deckType, _slotIndex, slot);
}

DeckSlotUI* BuildDeckSlotView(Engine::GameObject* parent, const std::string& name, const Placement& placement,
                              Engine::GameObject* dragCanvas) {
  DeckSlotUISettings s;
  Engine::UIImage* image = UiFactory::CreatePanel(parent, name, placement, Color::White(), Content::Art::Sprite("Icon_DeckSlotOpen"));
  Engine::GameObject* go = &image->GetGameObject();
  s.SlotImage = image;
  s.DragCanvas = Engine::Handle<Engine::GameObject>(dragCanvas);
  // A placement without a height of its own is treated as 290 high. The text and badge sizes scale
  // from this: 290 gives a name size of 24.65 and a badge of 121.8 by 43.5.
  float height = placement.Size.y > 0 ? placement.Size.y : 290;
  Engine::UIImage* icon = UiFactory::CreatePanel(go, "Icon", CardFramePart(Content::Art::CardPortraitArea(), 6), Color::White());
  icon->SetPreserveAspect(true);
  // The icon and the badge let hits through to the slot object, which carries the button, the drag
  // and the drop target.
  icon->SetRaycastTarget(false);
  s.CardIconImage = icon;
  Placement nameArea = CardFramePart(Content::Art::CardNameArea(), 4);
  Placement shadowArea = nameArea;
  shadowArea.Position = {2, -3};
  float nameSize = height * 0.085f;
  s.CardNameTextShadow = UiFactory::CreateText(go, "NameShadow", "", shadowArea, nameSize, Color(0, 0, 0, 0.7f),
                                               Engine::TextAnchor::MiddleCenter, true);
  s.CardNameText = UiFactory::CreateText(go, "Name", "", nameArea, nameSize, Color::White(), Engine::TextAnchor::MiddleCenter, true);
  Engine::UIImage* badge = UiFactory::CreatePanel(go, "LevelBadge", Placement::At({0.5f, 0.97f}, {height * 0.42f, height * 0.15f}),
                                                  Color(0.08f, 0.1f, 0.2f, 0.85f));
  badge->SetRaycastTarget(false);
  s.CardLevelBg = &badge->GetGameObject();
  s.CardLevelValue = UiFactory::CreateText(&badge->GetGameObject(), "Level", "", Placement::Stretch(), height * 0.08f,
                                           Color::Hex(0xFFD54A), Engine::TextAnchor::MiddleCenter, true);
  Placement lockAt = Placement::At({0.5f, 0.1f}, {placement.Size.x - 20, height * 0.24f});
  Engine::Text* lock = UiFactory::CreateText(go, "LockText", "", lockAt, height * 0.085f, LOCK_TEXT, Engine::TextAnchor::MiddleCenter, true);
  lock->SetWordWrapping(true);
  s.SlotLockText = lock;
  auto* button = go->AddComponent<Engine::Button>();
  button->SetTargetGraphic(image);
  s.SlotButton = button;
  go->AddComponent<DraggableCard>();
  go->AddComponent<DeckSlotDropTarget>();
  // The settings must be complete here, because the constructor copies the handles out of them.
  // Only the DraggableCard is looked up later, from the object itself.
  return go->AddComponent<DeckSlotUI>(s);
}

}  // namespace Project::UI
