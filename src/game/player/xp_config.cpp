/*
 * Turns the tunable curve into whole numbers: hand-set fields answer the low levels and
 * FormulaValue the rest, for XP and gems alike. XP is keyed by the level being left and gems by
 * the level reached, so level 1 reads _xpForLevel2 while level 2 reads _gemsForLevel2.
 */
#include "game/player/xp_config.h"

#include <cmath>
#include <limits>


namespace Project::Player {

int FormulaValue(float multiplier, int base, int level, float exponent) {
  float value = multiplier * static_cast<float>(base) * std::pow(static_cast<float>(level), exponent);
  // Written as a negated less-than so that NaN is caught too; the clamp must precede the cast,
  // since converting an out-of-range float to int is undefined.
  if (!(value < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(value));
}

int XPConfig::GetXPForLevel(int level) const {
  if (level <= 0 || IsMaxLevel(level)) return 0;
  switch (level) {
    case 1: return _xpForLevel2;
    case 2: return _xpForLevel3;
    case 3: return _xpForLevel4;
    case 4: return _xpForLevel5;
    case 5: return _xpForLevel6;
    // With the default fields, level 6 costs 100 x 6^1.5 = 1469.7, rounded to 1470.
    default: return FormulaValue(_multiplier, _baseXP, level, _exponent);
  }
}

int XPConfig::GetTotalXPForLevel(int targetLevel) const {
  // Summed wider than int so the clamp below sees the true total.
  long long total = 0;
  for (int level = 1; level < targetLevel; ++level) total += GetXPForLevel(level);
  return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(total);
}

int XPConfig::GetGemRewardForLevel(int level) const {
  switch (level) {
    case 2: return _gemsForLevel2;
    case 3: return _gemsForLevel3;
    case 4: return _gemsForLevel4;
    case 5: return _gemsForLevel5;
    case 6: return _gemsForLevel6;
    default: return level < 2 ? 0 : FormulaValue(_gemMultiplier, _baseGems, level, _gemExponent);
  }
}

std::optional<Meta::ChestRewardData> XPConfig::GetChestRewardForLevel(int level) const {
  if (level < 2 || !HasChestReward()) return std::nullopt;
  return Meta::ChestRewardData(LevelUpChestConfig(), std::max(1, _levelUpChestCount));
}

const XPConfig* XPConfig::Loaded() {
  auto all = Engine::Config::All<XPConfig>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace Project::Player
