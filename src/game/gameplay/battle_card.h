#pragma once
// One card of the current battle hand: its catalogue card, the player's copy of it (for
// its level), its place in the hand, and whether it was played in this hand.
#include <optional>

#include "game/meta/card_instance.h"

namespace Project::Meta {
class CardData;
}

namespace Project::Gameplay {

class BattleCard {
 public:
  /// The card must be a loaded catalogue record; the copy is taken by value (none when not owned).
  BattleCard(const Meta::CardData* cardData, const Meta::CardInstance* cardInstance, int handIndex);

  const Meta::CardData* CardData() const { return _cardData; }
  /// The player's copy as it was when the hand was dealt, or null when the collection lacks the card.
  const Meta::CardInstance* CardInstance() const { return _cardInstance ? &*_cardInstance : nullptr; }
  int HandIndex() const { return _handIndex; }
  bool IsUsed() const { return _isUsed; }
  void MarkUsed() { _isUsed = true; }
  void ResetUsed() { _isUsed = false; }

 private:
  const Meta::CardData* _cardData = nullptr;
  std::optional<Meta::CardInstance> _cardInstance;
  int _handIndex = 0;
  bool _isUsed = false;
};

}  // namespace Project::Gameplay
