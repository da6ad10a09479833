#pragma once
// One of the player's decks: eight slots for attack and defense cards, one for the King.
// A card stands in at most one slot of a deck. Changes made here are not saved by
// themselves: PlayerDeckManager saves the decks it changes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/store/json_record.h"
#include "game/core/deck_type.h"
#include "game/meta/deck_slot.h"

namespace Project::Meta {

class DeckSlotConfig;

class PlayerDeck {
 public:
  static constexpr int StandardSlotCount = 8;
  static constexpr int KingSlotCount = 1;
  /// Cards drawn for a battle hand.
  static constexpr int BattlePickCount = 3;

  /// A deck without slots (what the JSON reader starts from).
  PlayerDeck() = default;
  /// Slot i is open when i < unlockedSlots (a negative count means 4); every required level is 0.
  PlayerDeck(Meta::DeckType deckType, int unlockedSlots);
  /// Required levels from the configuration; slots above playerLevel start locked.
  PlayerDeck(Meta::DeckType deckType, const DeckSlotConfig& config, int playerLevel);

  /// (this deck, slot index) after a slot's card or lock changed; never persisted.
  Engine::Event<PlayerDeck&, int> OnSlotChanged;

  Meta::DeckType DeckType() const { return _deckType; }
  const std::vector<DeckSlot>& Slots() const { return _slots; }
  int TotalSlots() const { return static_cast<int>(_slots.size()); }
  /// 1 for the king deck, 8 for any other.
  static int GetSlotCountForDeckType(Meta::DeckType deckType);

  /// The slot, or null outside 0 .. TotalSlots() - 1.
  DeckSlot* GetSlot(int index);
  const DeckSlot* GetSlot(int index) const;

  /// False for an index outside the deck, an empty id or a locked slot. Takes the card out of
  /// any other slot first, then replaces whatever the slot held.
  bool AssignCard(int slotIndex, const std::string& cardId);
  /// The removed id, or none for an empty slot or an index outside the deck.
  std::optional<std::string> RemoveCard(int slotIndex);
  /// Empties the first slot holding the id; false when no slot does.
  bool RemoveCardById(std::string_view cardId);
  bool ContainsCard(std::string_view cardId) const { return GetSlotIndexOfCard(cardId) >= 0; }
  /// The first slot holding the id, or -1.
  int GetSlotIndexOfCard(std::string_view cardId) const;

  int UnlockedSlotCount() const;
  int FilledSlotCount() const;
  /// Ids of the filled slots in slot order.
  std::vector<std::string> GetAllCardIds() const;
  /// Up to three cards: all of them in slot order when there are three or fewer, else three
  /// drawn at random without repetition.
  std::vector<std::string> PickRandomForBattle() const;

  /// Opens one slot whatever its level; raises only the slot's OnLockChanged.
  bool UnlockSlot(int index);
  /// Opens every locked slot whose required level is at most playerLevel; returns how many.
  /// Never locks a slot.
  int RefreshLockStates(int playerLevel);

 private:
  Meta::DeckType _deckType = Meta::DeckType::Attack;
  std::vector<DeckSlot> _slots;
  ENGINE_JSON_RECORD(PlayerDeck, _deckType, _slots);
};

}  // namespace Project::Meta
