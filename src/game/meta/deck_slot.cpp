/*
 * Changes a deck slot's card and lock, raising each event after the state is updated; refused
 * calls raise nothing.
 */
#include "game/meta/deck_slot.h"

namespace Project::Meta {

bool DeckSlot::AssignCard(const std::string& cardId) {
  if (_isLocked) return false;
  _cardId = cardId;
  OnCardChanged.Raise(*this);
  return true;
}

std::optional<std::string> DeckSlot::RemoveCard() {
  if (IsEmpty()) return std::nullopt;
  std::string removed = std::move(_cardId);
  // A moved-from string has unspecified content, and IsEmpty relies on it being empty.
  _cardId.clear();
  OnCardChanged.Raise(*this);
  return removed;
}

bool DeckSlot::Unlock() {
  if (!_isLocked) return false;
  _isLocked = false;
  OnLockChanged.Raise(*this);
  return true;
}

bool DeckSlot::Lock() {
  if (_isLocked) return false;
  // Listeners hear of the removed card while the slot is still open.
  RemoveCard();
  _isLocked = true;
  OnLockChanged.Raise(*this);
  return true;
}

}  // namespace Project::Meta
