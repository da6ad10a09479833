#pragma once
// The states a cannon passes through for one shot.
#include <cstdint>
#include <string>

#include "engine/store/json_record.h"

namespace Project::Combat {

enum class CannonState : int32_t { Empty = 0, Loaded = 1, Aiming = 2, Fired = 3 };
ENGINE_JSON_ENUM(CannonState, Empty, Loaded, Aiming, Fired);

/// "Empty", "Loaded", "Aiming", "Fired", or the number for a value outside the enum.
std::string ToString(CannonState state);

}  // namespace Project::Combat
