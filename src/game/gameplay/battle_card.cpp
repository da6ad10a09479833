#include "game/gameplay/battle_card.h"

namespace Project::Gameplay {

BattleCard::BattleCard(const Meta::CardData* cardData, const Meta::CardInstance* cardInstance, int handIndex)
    : _cardData(cardData), _handIndex(handIndex) {
  // A copy: the hand must not dangle if the collection rebuilds its copies during a match.
  if (cardInstance) _cardInstance.emplace(*cardInstance);
}

}  // namespace Project::Gameplay
