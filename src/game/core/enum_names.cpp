// Names of the shared enums, for log lines and debugging.
#include <string>

#include "game/core/cannon_state.h"
#include "game/core/deck_type.h"
#include "game/core/defense_type.h"
#include "game/core/match_phase.h"
#include "game/core/unit_owner.h"
#include "game/meta/card_category.h"
#include "game/meta/card_tier.h"

namespace {

// N is deduced from the braced list at the call, so the range check follows the list's length.
// Names are picked by position and must stand in the order of the enum's values: DeckType 2 gives
// "King", while 3 or -1 falls through to the number as text.
template <typename E, size_t N>
std::string NameOf(E value, const char* const (&names)[N]) {
  auto index = static_cast<long long>(value);
  if (index >= 0 && index < static_cast<long long>(N)) return names[index];
  return std::to_string(index);
}

}  // namespace

namespace Project::Combat {
std::string ToString(UnitOwner owner) { return NameOf(owner, {"Player", "Enemy"}); }
std::string ToString(CannonState state) { return NameOf(state, {"Empty", "Loaded", "Aiming", "Fired"}); }
}  // namespace Project::Combat

namespace Project::Gameplay {
std::string ToString(MatchPhase phase) {
  return NameOf(phase, {"PlayerDefense", "OpponentDefense", "PlayerAttack", "OpponentAttack"});
}
}  // namespace Project::Gameplay

namespace Project::Meta {
std::string ToString(DeckType type) { return NameOf(type, {"Attack", "Defense", "King"}); }
std::string ToString(CardTier tier) { return NameOf(tier, {"Common", "Rare", "Epic", "Legendary"}); }
// The order differs from DeckType above: value 1 is "King" here but "Defense" there, so the two
// lists cannot be shared or swapped.
std::string ToString(CardCategory category) { return NameOf(category, {"Attack", "King", "Defense"}); }
}  // namespace Project::Meta

namespace Project::Building {
std::string ToString(DefenseType type) { return NameOf(type, {"Building", "Trap"}); }
}  // namespace Project::Building
