#pragma once
// The player's King in battle is the King card of the King deck: the card gives the King
// its look and, at the card's level, its hit points ("Health") and its strike ("Attack").
// An empty King deck (or no deck at all) leaves the King as its template makes it.
#include <string>

#include "engine/core/game_object.h"

namespace Project::Meta {
class CardData;
}

namespace Project::Scenes {

struct KingLoadout {
  /// The King card in the King deck; null when the King keeps its template.
  const Meta::CardData* Card = nullptr;
  int Level = 1;
  float HP = 0;      ///< 0: the template's hit points.
  float Damage = 0;  ///< 0: the template's damage.
  /// The art's unit look ("WarlordKing"); empty keeps the template's.
  std::string Look;
};

/// What the King deck gives the player's King now.
KingLoadout ResolveKingLoadout();
/// Gives a King object (just created, before it starts) the loadout's look and figures.
void ApplyKingLoadout(Engine::GameObject& king, const KingLoadout& loadout);

}  // namespace Project::Scenes
