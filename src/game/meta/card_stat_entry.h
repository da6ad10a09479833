#pragma once
// One stat of a card ("Health", "Attack", "UnitCount", ...) and how it grows per level.
#include <string>

#include "engine/store/json_record.h"

namespace Project::Meta {

struct CardStatEntry {
  std::string StatKey;
  float BaseValue = 0;
  float IncreasePerLevel = 0;
  bool UseScaling = false;
  /// 0 = flat growth, 0.1 = gentle, 0.5 = steep.
  float ScalingSteepness = 0;

  /// Value at a level (levels start at 1; anything below 2 reads the base value).
  /// Scaled growth is rounded to two decimals, halves to even.
  float GetValue(int level) const;
  /// Growth from currentLevel to the next level, unrounded; 0 for levels of 0 or less.
  float GetIncreaseAtLevel(int currentLevel) const;
  bool Scales() const { return UseScaling && ScalingSteepness > 0; }

  ENGINE_JSON_RECORD(CardStatEntry, StatKey, ENGINE_REQUIRED_RANGE(BaseValue, 0, 1e6),
                     ENGINE_REQUIRED_RANGE(IncreasePerLevel, 0, 1e5), (UseScaling), ENGINE_RANGE(ScalingSteepness, 0, 2));
};

}  // namespace Project::Meta
