#pragma once
// Turns the one launch velocity of a shot into a fan: per unit, the velocity it
// should fly at minus the aimed velocity. The flight blends that offset in.
#include <vector>

#include "engine/core/math.h"

namespace Project::Combat {

class UnitSpreadCalculator {
 public:
  /// One offset per unit (none for a count below 1). A single unit gets a zero offset; two or
  /// more are spread evenly from -spreadAngleDegrees to +spreadAngleDegrees around the aim, each
  /// with a speed drawn within +-spreadForceVariance (a fraction) of the aimed speed.
  static std::vector<Engine::Vector2> CalculateSpreadOffsets(Engine::Vector2 baseVelocity, int unitCount,
                                                             float spreadAngleDegrees, float spreadForceVariance);
};

}  // namespace Project::Combat
