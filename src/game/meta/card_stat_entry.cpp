/*
 * Computes a stat's value at a level, growing either by a fixed step or by steps that compound by
 * 1 + steepness.
 */
#include "game/meta/card_stat_entry.h"

#include <cmath>

#include "engine/core/math.h"

namespace Project::Meta {

namespace {
// Powers are taken in double and narrowed, the way the stat tables were balanced.
float GrowthFactor(float steepness, int exponent) {
  return static_cast<float>(std::pow(static_cast<double>(1.f + steepness), static_cast<double>(exponent)));
}
}  // namespace

float CardStatEntry::GetValue(int level) const {
  if (level < 2) return BaseValue;
  if (!Scales()) return BaseValue + IncreasePerLevel * static_cast<float>(level - 1);
  float v = BaseValue;
  // Base 100, increase 10 and steepness 0.1 at level 3 add 10 and then 11, giving 121.
  for (int k = 0; k <= level - 2; ++k) v += GrowthFactor(ScalingSteepness, k) * IncreasePerLevel;
  float hundredths = static_cast<float>(Engine::Mathf::RoundHalfEven(static_cast<double>(v * 100.f)));
  return hundredths / 100.f;
}

float CardStatEntry::GetIncreaseAtLevel(int currentLevel) const {
  if (currentLevel <= 0) return 0;
  if (!Scales()) return IncreasePerLevel;
  // Same step as the last one GetValue adds for the next level: from level 2, 10 * 1.1 = 11.
  return GrowthFactor(ScalingSteepness, currentLevel - 1) * IncreasePerLevel;
}

}  // namespace Project::Meta
