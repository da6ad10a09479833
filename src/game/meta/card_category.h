#pragma once
// What a card fields in battle. Numbered unlike DeckType: convert between them by name only.
#include <string>

#include "engine/store/json_record.h"

namespace Project::Meta {

enum class CardCategory { Attack = 0, King = 1, Defense = 2 };
ENGINE_JSON_ENUM(CardCategory, Attack, King, Defense);
std::string ToString(CardCategory value);

}  // namespace Project::Meta
