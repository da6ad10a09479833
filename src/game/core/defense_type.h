#pragma once
// What kind of defense a building definition describes.
#include <cstdint>
#include <string>

#include "engine/store/json_record.h"

namespace Project::Building {

enum class DefenseType : int32_t { Building = 0, Trap = 1 };
ENGINE_JSON_ENUM(DefenseType, Building, Trap);

/// "Building", "Trap", or the number for a value outside the enum.
std::string ToString(DefenseType type);

}  // namespace Project::Building
