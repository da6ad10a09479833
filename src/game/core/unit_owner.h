#pragma once
// The side a unit, building, cannon or King fights for.
#include <cstdint>
#include <string>

#include "engine/store/json_record.h"

namespace Project::Combat {

enum class UnitOwner : int32_t { Player = 0, Enemy = 1 };
ENGINE_JSON_ENUM(UnitOwner, Player, Enemy);

/// The other side: Enemy for Player, Player for anything else.
constexpr UnitOwner Opposite(UnitOwner owner) {
  return owner == UnitOwner::Player ? UnitOwner::Enemy : UnitOwner::Player;
}

/// "Player", "Enemy", or the number for a value outside the enum.
std::string ToString(UnitOwner owner);

}  // namespace Project::Combat
