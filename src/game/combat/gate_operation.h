#pragma once
// What a multiplier gate does to the units that fly through it.
#include <cstdint>

namespace Project::Combat {

/// Multiply: every passing unit becomes N. Sum: N extra units, once for the whole gate.
enum class GateOperation : int32_t { Multiply = 0, Sum = 1 };

}  // namespace Project::Combat
