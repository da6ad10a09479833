/*
 * Works in polar form: the aim is split once into angle and speed, each unit varies both, and the
 * result is turned back into a vector less the aim.
 */
#include "game/combat/unit_spread_calculator.h"

#include <cmath>

#include "engine/core/random.h"

namespace Project::Combat {

std::vector<Engine::Vector2> UnitSpreadCalculator::CalculateSpreadOffsets(Engine::Vector2 baseVelocity, int unitCount,
                                                                          float spreadAngleDegrees,
                                                                          float spreadForceVariance) {
  // Besides the zero offset for a lone unit, this return keeps unitCount - 1 below from being a
  // zero divisor.
  if (unitCount < 2) return std::vector<Engine::Vector2>(unitCount > 0 ? unitCount : 0);

  std::vector<Engine::Vector2> offsets;
  offsets.reserve(static_cast<size_t>(unitCount));
  const float aimedAngle = std::atan2(baseVelocity.y, baseVelocity.x);
  const float aimedSpeed = baseVelocity.Magnitude();
  for (int i = 0; i < unitCount; ++i) {
    // The speed is drawn first for every unit so that a seed gives the same fan every time.
    float r = Engine::Random::Range(-spreadForceVariance, spreadForceVariance);
    float t = Engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(unitCount - 1));
    // With 3 units and 10 degrees, t is 0, 0.5 and 1, so the angles are -10, 0 and +10 degrees
    // from the aim.
    float angle = aimedAngle + (2 * spreadAngleDegrees * t - spreadAngleDegrees) * Engine::Mathf::Deg2Rad;
    float speed = aimedSpeed * (1 + r);
    offsets.push_back(Engine::Vector2{std::cos(angle), std::sin(angle)} * speed - baseVelocity);
  }
  return offsets;
}

}  // namespace Project::Combat
