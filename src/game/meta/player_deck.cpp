/*
 * Holds a fixed row of slots and keeps each card in at most one of them. The constructors decide
 * how many slots there are and which start locked. Assigning and removing both go through GetSlot
 * for the range check and raise OnSlotChanged after the change, and lookups by id scan the slots
 * in order. Lock states change separately, through UnlockSlot or RefreshLockStates.
 */
#include "game/meta/player_deck.h"

#include <utility>

#include "engine/core/random.h"
#include "game/meta/deck_slot_config.h"

namespace Project::Meta {

namespace {
// Slots of decks built without a configuration that are open from the start.
constexpr int DEFAULT_UNLOCKED_SLOTS = 4;
}  // namespace

int PlayerDeck::GetSlotCountForDeckType(Meta::DeckType deckType) {
  return deckType == Meta::DeckType::King ? KingSlotCount : StandardSlotCount;
}

PlayerDeck::PlayerDeck(Meta::DeckType deckType, int unlockedSlots) : _deckType(deckType) {
  if (deckType == Meta::DeckType::King) {
    _slots.emplace_back(false, 0);
    return;
  }
  if (unlockedSlots < 0) unlockedSlots = DEFAULT_UNLOCKED_SLOTS;
  // With 4 unlocked slots, indexes 0 to 3 are open and 4 to 7 locked. The locked ones also require
  // level 0, so RefreshLockStates opens them at any level from 0 up.
  for (int i = 0; i < StandardSlotCount; ++i) _slots.emplace_back(i >= unlockedSlots, 0);
}

PlayerDeck::PlayerDeck(Meta::DeckType deckType, const DeckSlotConfig& config, int playerLevel) : _deckType(deckType) {
  if (deckType == Meta::DeckType::King) {
    _slots.emplace_back(false, 0);
    return;
  }
  for (int i = 0; i < StandardSlotCount; ++i) {
    // With required levels 0, 0, 0, 0, 3, 5, 8, 10 and player level 5, the first six slots open. A
    // slot beyond the table gets the largest int and stays locked.
    int required = config.GetRequiredLevel(i);
    _slots.emplace_back(playerLevel < required, required);
  }
}

DeckSlot* PlayerDeck::GetSlot(int index) {
  return index >= 0 && index < TotalSlots() ? &_slots[static_cast<size_t>(index)] : nullptr;
}

const DeckSlot* PlayerDeck::GetSlot(int index) const {
  return index >= 0 && index < TotalSlots() ? &_slots[static_cast<size_t>(index)] : nullptr;
}

bool PlayerDeck::AssignCard(int slotIndex, const std::string& cardId) {
  DeckSlot* slot = GetSlot(slotIndex);
  // All refusals come before the card is taken from its old slot, so a failed move leaves the deck
  // unchanged.
  if (!slot || cardId.empty() || slot->IsLocked()) return false;
  // A card never stands twice in one deck: moving it to another slot is one call.
  int previous = GetSlotIndexOfCard(cardId);
  // A move raises OnSlotChanged for the old slot first, while the card is in neither, and then for
  // the new one. Assigning a card to the slot it is already in raises it twice for that index.
  if (previous >= 0) RemoveCard(previous);
  slot->AssignCard(cardId);
  OnSlotChanged.Raise(*this, slotIndex);
  return true;
}

std::optional<std::string> PlayerDeck::RemoveCard(int slotIndex) {
  DeckSlot* slot = GetSlot(slotIndex);
  if (!slot) return std::nullopt;
  std::optional<std::string> removed = slot->RemoveCard();
  if (removed) OnSlotChanged.Raise(*this, slotIndex);
  return removed;
}

bool PlayerDeck::RemoveCardById(std::string_view cardId) {
  int index = GetSlotIndexOfCard(cardId);
  if (index < 0) return false;
  RemoveCard(index);
  return true;
}

int PlayerDeck::GetSlotIndexOfCard(std::string_view cardId) const {
  // An empty id names no card, so it must not match a slot that holds none.
  if (cardId.empty()) return -1;
  for (size_t i = 0; i < _slots.size(); ++i)
    if (_slots[i].CardId() == cardId) return static_cast<int>(i);
  return -1;
}

int PlayerDeck::UnlockedSlotCount() const {
  int n = 0;
  for (const DeckSlot& slot : _slots) n += slot.IsLocked() ? 0 : 1;
  return n;
}

int PlayerDeck::FilledSlotCount() const {
  int n = 0;
  for (const DeckSlot& slot : _slots) n += slot.HasCard() ? 1 : 0;
  return n;
}

std::vector<std::string> PlayerDeck::GetAllCardIds() const {
  std::vector<std::string> ids;
  for (const DeckSlot& slot : _slots)
    if (slot.HasCard()) ids.push_back(slot.CardId());
  return ids;
}

std::vector<std::string> PlayerDeck::PickRandomForBattle() const {
  std::vector<std::string> ids = GetAllCardIds();
  if (static_cast<int>(ids.size()) <= BattlePickCount) return ids;
  // Fisher-Yates from the last position down.
  for (int n = static_cast<int>(ids.size()); n >= 2; --n) {
    // The swap needs j between 0 and n - 1, so it relies on Range excluding its upper bound. With
    // 5 cards, n runs through 5, 4, 3 and 2.
    int j = Engine::Random::Range(0, n);
    std::swap(ids[static_cast<size_t>(n - 1)], ids[static_cast<size_t>(j)]);
  }
  // Only the shuffled copy is cut to three; the deck's own slots keep their order.
  ids.resize(BattlePickCount);
  return ids;
}

bool PlayerDeck::UnlockSlot(int index) {
  DeckSlot* slot = GetSlot(index);
  return slot && slot->Unlock();
}

int PlayerDeck::RefreshLockStates(int playerLevel) {
  int opened = 0;
  for (int i = 0; i < TotalSlots(); ++i) {
    DeckSlot& slot = _slots[static_cast<size_t>(i)];
    // A slot requiring level 8 opens at exactly 8. Slots that are already open are skipped, so
    // they are neither counted nor announced again.
    if (!slot.IsLocked() || slot.RequiredPlayerLevel() > playerLevel) continue;
    slot.Unlock();
    OnSlotChanged.Raise(*this, i);
    ++opened;
  }
  return opened;
}

}  // namespace Project::Meta
