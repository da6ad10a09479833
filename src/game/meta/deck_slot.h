#pragma once
// One slot of a deck: at most one card id, a lock, and the player level that opens it.
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/store/json_record.h"

namespace Project::Meta {

class DeckSlot {
 public:
  /// An open, empty slot with no level requirement (what the JSON reader starts from).
  DeckSlot() = default;
  /// An empty slot.
  DeckSlot(bool isLocked, int requiredPlayerLevel) : _isLocked(isLocked), _requiredPlayerLevel(requiredPlayerLevel) {}

  /// After the card changed (assigned, replaced or removed); never persisted.
  Engine::Event<DeckSlot&> OnCardChanged;
  /// After the slot was opened or locked; never persisted.
  Engine::Event<DeckSlot&> OnLockChanged;

  /// The card in the slot; empty for an empty slot.
  const std::string& CardId() const { return _cardId; }
  bool IsLocked() const { return _isLocked; }
  int RequiredPlayerLevel() const { return _requiredPlayerLevel; }
  bool IsEmpty() const { return _cardId.empty(); }
  bool HasCard() const { return !IsEmpty(); }

  /// False when locked; otherwise stores the id (replacing any card) and raises OnCardChanged.
  bool AssignCard(const std::string& cardId);
  /// The removed id, or none when empty (then nothing is raised).
  std::optional<std::string> RemoveCard();
  /// False when already open; otherwise opens and raises OnLockChanged.
  bool Unlock();
  /// False when already locked; otherwise empties the slot, locks it and raises OnLockChanged.
  bool Lock();
  bool CanUnlockAtLevel(int playerLevel) const { return playerLevel >= _requiredPlayerLevel; }

 private:
  std::string _cardId;
  bool _isLocked = false;
  int _requiredPlayerLevel = 0;
  ENGINE_JSON_RECORD(DeckSlot, _cardId, _isLocked, _requiredPlayerLevel);
};

}  // namespace Project::Meta
