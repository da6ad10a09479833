/*
 * Keeps the screen in step with two values, the active section and the active tab. A switch
 * changes one of them, then reapplies visibility and button pictures and refills the view of the
 * active section. Deck manager events lead to refreshes only while the component is enabled,
 * whereas button, list and panel handlers last from Awake to OnDestroy. Parts are looked up
 * through handles at each use, so a missing one is skipped and the rest still update.
 */
#include "game/ui/war_room_controller.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/meta/deck_slot_config.h"
#include "game/meta/player_deck.h"
#include "game/meta/player_deck_manager.h"
#include "game/ui/armory_info_controller.h"
#include "game/ui/armory_unit_list_controller.h"
#include "game/ui/deck_slot_drop_target.h"
#include "game/ui/deck_slot_ui.h"
#include "game/ui/deck_unit_list_controller.h"
#include "game/ui/ui_sfx.h"

namespace Project::UI {

namespace {
constexpr Engine::Color HINT_COLOR{0.72f, 0.77f, 0.86f, 1};
constexpr Engine::Color REFUSAL_COLOR{1, 0.45f, 0.4f, 1};

void SetWarRoomShown(const Engine::Handle<Engine::GameObject>& h, bool shown) {
  if (Engine::GameObject* go = h.Get()) go->SetActive(shown);
}

// A picture that was not supplied leaves the button showing what it had.
void ShowPicture(const WarRoomButton& b, bool active) {
  Engine::Button* button = b.Button.Get();
  if (!button) return;
  auto* image = button->GetGameObject().GetComponent<Engine::UIImage>();
  const Engine::SpriteRef& sprite = active ? b.ActiveSprite : b.InactiveSprite;
  if (image && sprite) image->SetSprite(sprite);
}

// Attack breaks out to the final return, so a value outside the enum also gets a name.
const char* DeckName(Meta::DeckType tab) {
  switch (tab) {
    case Meta::DeckType::Defense: return "Defense";
    case Meta::DeckType::King: return "King";
    case Meta::DeckType::Attack: break;
  }
  return "Attack";
}
}  // namespace

WarRoomController::WarRoomController(const WarRoomSettings& settings) : _s(settings) {}

std::string WarRoomController::SlotsUnusedText(int unused) { return Engine::StrFormat("{0}x Slots Unused", unused); }

Meta::CardCategory WarRoomController::GetActiveCategory() const {
  switch (_activeTab) {
    case Meta::DeckType::King: return Meta::CardCategory::King;
    case Meta::DeckType::Defense: return Meta::CardCategory::Defense;
    case Meta::DeckType::Attack: break;
  }
  return Meta::CardCategory::Attack;
}

void WarRoomController::Awake() {
  // Each handler is registered with `this` as its owner, the key by which OnDestroy removes it
  // again.
  auto connect = [this](const WarRoomButton& b, void (WarRoomController::*action)()) {
    if (Engine::Button* button = b.Button.Get()) button->OnClick().Add([this, action] { (this->*action)(); }, this);
  };
  connect(_s.DeckBuilderBtn, &WarRoomController::SwitchToDeck);
  connect(_s.ArmoryBtn, &WarRoomController::SwitchToArmory);
  connect(_s.AttackTabBtn, &WarRoomController::SwitchToAttackTab);
  connect(_s.DefenseTabBtn, &WarRoomController::SwitchToDefenseTab);
  connect(_s.KingTabBtn, &WarRoomController::SwitchToKingTab);
  ArmoryInfoController* info = _s.ArmoryInfo.Get();
  if (ArmoryUnitListController* list = _s.ArmoryUnitList.Get(); list && info) {
    // The callback holds a handle, not the raw pointer, because the info panel may be destroyed
    // while the list still raises events. Here `this` serves only as the owner key.
    Engine::Handle<ArmoryInfoController> panel(info);
    list->OnCardSelected.Add([panel](const Meta::CardData* data, Meta::CardInstance* copy) {
      if (ArmoryInfoController* p = panel.Get()) p->SelectCard(data, copy);
    }, this);
  }
  // An upgrade changes a card the list may be showing, so the list is rebuilt; it is looked up
  // when the event comes, not when connecting.
  if (info) info->OnCardUpgraded.Add([this](const Meta::CardData*, Meta::CardInstance*) {
      if (ArmoryUnitListController* list = _s.ArmoryUnitList.Get()) list->RebuildList();
    }, this);
  if (DeckListDropArea* area = _s.DeckListDrop.Get()) {
    area->OnRemoveRefused.Add([this](const std::string& reason) { ShowHint(reason); }, this);
  }
}

void WarRoomController::OnEnable() {
  // Clearing first means enabling can never subscribe twice.
  _deckEvents.Clear();
  if (Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny()) {
    _deckEvents.Add(decks->OnDeckSlotChanged, [this](Meta::DeckType deck, int slot) { HandleDeckSlotChanged(deck, slot); });
    _deckEvents.Add(decks->OnDecksLoaded, [this] { RefreshActiveSection(); });
  }
  // Runs whether or not a manager was found, and catches up with deck changes that happened while
  // the component was disabled and not listening.
  RefreshAll();
}

// Hides the armory's stage and header whichever section is active. The section itself is kept, so
// the RefreshAll in OnEnable shows them again if the armory was open.
void WarRoomController::OnDisable() {
  _deckEvents.Clear();
  SetWarRoomShown(_s.WarRoomScene, false);
  SetWarRoomShown(_s.HeaderBar, false);
}

// The handlers capture `this`, and the buttons and panels holding them may outlive this component,
// so each registration made in Awake is taken back here. Parts already destroyed are skipped.
void WarRoomController::OnDestroy() {
  _deckEvents.Clear();
  StopListeningToDropTargets();
  for (const WarRoomButton* b : {&_s.DeckBuilderBtn, &_s.ArmoryBtn, &_s.AttackTabBtn, &_s.DefenseTabBtn, &_s.KingTabBtn})
    if (Engine::Button* button = b->Button.Get()) button->OnClick().RemoveAllOwner(this);
  if (ArmoryUnitListController* list = _s.ArmoryUnitList.Get()) list->OnCardSelected.RemoveAllOwner(this);
  if (ArmoryInfoController* info = _s.ArmoryInfo.Get()) info->OnCardUpgraded.RemoveAllOwner(this);
  if (DeckListDropArea* area = _s.DeckListDrop.Get()) area->OnRemoveRefused.RemoveAllOwner(this);
  _hintRestore.Kill();
}

// Unlike SwitchTab, this does not return early when its section is already active, so pressing the
// button again refreshes the view. Leaving for the deck also drops the card selected in the
// armory.
void WarRoomController::SwitchToDeck() {
  _activeSection = WarRoomSection::Deck;
  ApplySectionVisibility();
  ApplyPictures();
  RefreshDeckView();
  if (ArmoryInfoController* info = _s.ArmoryInfo.Get()) info->ClearSelection();
}

void WarRoomController::SwitchToArmory() {
  _activeSection = WarRoomSection::Armory;
  ApplySectionVisibility();
  ApplyPictures();
  RefreshArmoryView();
}

void WarRoomController::SwitchTab(Meta::DeckType tab) {
  // Choosing the current tab again does nothing, which spares a rebuild of the lists.
  if (tab == _activeTab) return;
  _activeTab = tab;
  RefreshAll();
}

void WarRoomController::RefreshAll() {
  ApplyPictures();
  ApplySectionVisibility();
  RefreshActiveSection();
}

void WarRoomController::RefreshActiveSection() {
  if (IsDeckSectionActive()) RefreshDeckView();
  else RefreshArmoryView();
}

void WarRoomController::ApplySectionVisibility() {
  bool deck = IsDeckSectionActive();
  SetWarRoomShown(_s.DeckSection, deck);
  SetWarRoomShown(_s.DeckUnitListRoot, deck);
  SetWarRoomShown(_s.ArmorySection, !deck);
  SetWarRoomShown(_s.HeaderBar, !deck);
  SetWarRoomShown(_s.WarRoomScene, !deck);
  SetWarRoomShown(_s.ArmoryUnitsListRoot, !deck);
}

void WarRoomController::ApplyPictures() {
  ShowPicture(_s.DeckBuilderBtn, IsDeckSectionActive());
  ShowPicture(_s.ArmoryBtn, !IsDeckSectionActive());
  ShowPicture(_s.AttackTabBtn, _activeTab == Meta::DeckType::Attack);
  ShowPicture(_s.DefenseTabBtn, _activeTab == Meta::DeckType::Defense);
  ShowPicture(_s.KingTabBtn, _activeTab == Meta::DeckType::King);
}

void WarRoomController::StopListeningToDropTargets() { _dropEvents.Clear(); }

void WarRoomController::ListenToDropTarget(DeckSlotUI* slot) {
  auto* target = slot ? slot->GetGameObject().GetComponent<DeckSlotDropTarget>() : nullptr;
  if (!target) return;
  _dropEvents.Add(target->OnCardDropped, [this](Meta::DeckType, int, const std::string&) { PlayUiSound(_s.CardEquipSFX); });
}

// Without a deck manager the view stays as it was. With a manager but no deck for the tab, the
// containers and the card list still follow the tab, and only the slot views are left alone.
void WarRoomController::RefreshDeckView() {
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny();
  if (!decks) return;
  Meta::PlayerDeck* deck = decks->GetDeck(_activeTab);
  const Meta::DeckSlotConfig* config = decks->GetDeckSlotConfig();
  bool king = _activeTab == Meta::DeckType::King;
  SetWarRoomShown(_s.StandardDeckSlotsContainer, !king);
  SetWarRoomShown(_s.KingDeckItems, king);
  // Must come before the slots are listened to again: otherwise each refresh would add another
  // handler, and one drop would play the equip sound several times.
  StopListeningToDropTargets();
  if (deck && !king) {
    // Bounded by both the views and the deck: with 8 views and a deck of 6 slots, only views 0 to
    // 5 are set up. An empty view is skipped without shifting the others, so view i always shows
    // slot i.
    for (int i = 0; i < static_cast<int>(_s.DeckSlotUIs.size()) && i < deck->TotalSlots(); ++i) {
      DeckSlotUI* slot = _s.DeckSlotUIs[static_cast<size_t>(i)].Get();
      if (!slot) continue;
      slot->Setup(_activeTab, i, deck->GetSlot(i), config);
      ListenToDropTarget(slot);
    }
  } else if (deck) {
    if (DeckSlotUI* slot = _s.KingDeckSlotUI.Get()) {
      // The King deck is shown through its slot 0 alone.
      slot->Setup(Meta::DeckType::King, 0, deck->GetSlot(0), config);
      ListenToDropTarget(slot);
    }
  }
  if (DeckUnitListController* list = _s.DeckUnitList.Get()) list->ShowCardsForCategory(GetActiveCategory(), _activeTab);
  UpdateDeckInfoTexts();
}

void WarRoomController::RefreshArmoryView() {
  if (ArmoryUnitListController* list = _s.ArmoryUnitList.Get()) list->ShowCardsForCategory(GetActiveCategory(), _activeTab);
}

// The title and summary need only the tab, so they are set even when there is no deck; the status
// line needs the deck's counts and is otherwise left unchanged.
void WarRoomController::UpdateDeckInfoTexts() {
  std::string name = DeckName(_activeTab);
  bool king = _activeTab == Meta::DeckType::King;
  if (Engine::Text* t = _s.DeckTitleText.Get()) t->SetText(name + " Deck");
  if (Engine::Text* t = _s.DeckSummaryText.Get()) t->SetText(king ? "Choose Your King" : "Setup " + name + " Deck");
  Engine::Text* status = _s.DeckErrorText.Get();
  Meta::PlayerDeckManager* decks = Meta::PlayerDeckManager::InstanceIfAny();
  const Meta::PlayerDeck* deck = decks ? decks->GetDeck(_activeTab) : nullptr;
  if (!status || !deck) return;
  status->GetGameObject().SetActive(true);
  if (king) {
    bool chosen = deck->FilledSlotCount() > 0;
    status->SetText(chosen ? "King Selected" : "No King Selected");
    status->SetColor(chosen ? _s.AllSlotsEquippedColor : _s.SlotsUnusedColor);
    return;
  }
  // Counted against unlocked slots, so locked ones are not reported as unused: 6 unlocked and 4
  // filled give "2x Slots Unused". Zero or less reads as all equipped.
  int unused = deck->UnlockedSlotCount() - deck->FilledSlotCount();
  status->SetText(unused > 0 ? SlotsUnusedText(unused) : "All Slots Equipped");
  status->SetColor(unused > 0 ? _s.SlotsUnusedColor : _s.AllSlotsEquippedColor);
}

// Changes to a deck other than the active tab's are ignored. Only the visible section's list is
// rebuilt, since switching to the other one fills its list anew, and the slot views are not set up
// again here.
void WarRoomController::HandleDeckSlotChanged(Meta::DeckType deck, int) {
  if (deck != _activeTab) return;
  if (IsDeckSectionActive()) {
    if (DeckUnitListController* list = _s.DeckUnitList.Get()) list->RebuildList();
  } else if (ArmoryUnitListController* list = _s.ArmoryUnitList.Get()) {
    list->RebuildList();
  }
  UpdateDeckInfoTexts();
}

void WarRoomController::ShowHint(const std::string& refusal) {
  Engine::Text* hint = _s.DeckHintText.Get();
  if (!hint) return;
  // Stops the timer of an earlier refusal, which would otherwise wipe the new one too soon:
  // refusals at 0 and 1.5 seconds would see the second vanish at 2.2, after only 0.7 seconds.
  _hintRestore.Kill();
  hint->SetText(refusal);
  hint->SetColor(REFUSAL_COLOR);
  // The label may be destroyed before the delay ends, so the callback resolves a handle and does
  // nothing if it is gone.
  Engine::Handle<Engine::Text> handle(hint);
  _hintRestore = Engine::Tweens::CreateSequence().AppendInterval(HINT_REFUSAL_SECONDS).AppendCallback([handle] {
    if (Engine::Text* t = handle.Get()) {
      t->SetText(DECK_HINT);
      t->SetColor(HINT_COLOR);
    }
  });
  _hintRestore.SetLink(this);
}

}  // namespace Project::UI
