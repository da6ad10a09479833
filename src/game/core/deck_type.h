#pragma once
// The player's three decks. Numbered differently from card categories: convert by name.
#include <cstdint>
#include <string>

#include "engine/store/json_record.h"

namespace Project::Meta {

enum class DeckType : int32_t { Attack = 0, Defense = 1, King = 2 };
ENGINE_JSON_ENUM(DeckType, Attack, Defense, King);

/// "Attack", "Defense", "King", or the number for a value outside the enum.
std::string ToString(DeckType type);

}  // namespace Project::Meta
