#pragma once
// What a unit on the ground is doing.
#include <cstdint>

namespace Project::Combat {

/// Idle until the unit gets up after landing; Dead is final.
enum class UnitState : uint8_t { Idle = 0, Moving = 1, Attacking = 2, Dead = 3 };

}  // namespace Project::Combat
