#pragma once
// Rarity of a card; it picks the card's background picture.
#include <string>

#include "engine/store/json_record.h"

namespace Project::Meta {

enum class CardTier { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
ENGINE_JSON_ENUM(CardTier, Common, Rare, Epic, Legendary);
std::string ToString(CardTier value);

}  // namespace Project::Meta
