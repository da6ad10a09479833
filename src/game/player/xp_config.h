#pragma once
// The experience curve (an "XPConfig" record of data/xp.json): hand-set costs of the first
// five level steps and a power formula beyond, an optional level cap, and what reaching
// each level gives (gems by hand for levels 2 to 6 and by a second formula beyond, plus an
// optional chest on every level-up).
#include <optional>
#include <string>

#include "engine/store/config_ref.h"
#include "game/meta/chest_config.h"

namespace Project::Player {

class XPConfig {
 public:
  int MaxLevel() const { return _maxLevel; }
  int BaseXP() const { return _baseXP; }
  float Exponent() const { return _exponent; }
  float Multiplier() const { return _multiplier; }
  const Meta::ChestConfig* LevelUpChestConfig() const { return _levelUpChestConfig.Get(); }
  int LevelUpChestCount() const { return _levelUpChestCount; }
  int BaseGems() const { return _baseGems; }
  float GemExponent() const { return _gemExponent; }
  float GemMultiplier() const { return _gemMultiplier; }
  bool HasChestReward() const { return LevelUpChestConfig() != nullptr; }

  /// XP to go from level to level + 1: 0 for levels below 1 and at or above the cap.
  int GetXPForLevel(int level) const;
  /// XP from level 1 to targetLevel (0 for 1 or less).
  int GetTotalXPForLevel(int targetLevel) const;
  /// A cap is set and the level has reached it.
  bool IsMaxLevel(int level) const { return _maxLevel > 0 && level >= _maxLevel; }
  /// Gems for reaching the level (0 below 2); the cap is not consulted.
  int GetGemRewardForLevel(int level) const;
  /// The level-up chest (count at least 1) for levels from 2 on, when one is set.
  std::optional<Meta::ChestRewardData> GetChestRewardForLevel(int level) const;

  /// The curve the game runs on: the first loaded XPConfig record, or null.
  static const XPConfig* Loaded();

  // Record fields (public so tools and tests can author a curve in place).
  int _maxLevel = 50;
  int _xpForLevel2 = 100;
  int _xpForLevel3 = 200;
  int _xpForLevel4 = 350;
  int _xpForLevel5 = 550;
  int _xpForLevel6 = 800;
  int _baseXP = 100;
  float _exponent = 1.5f;
  float _multiplier = 1;
  Engine::ConfigRef<Meta::ChestConfig> _levelUpChestConfig;
  int _levelUpChestCount = 1;
  int _gemsForLevel2 = 10;
  int _gemsForLevel3 = 15;
  int _gemsForLevel4 = 20;
  int _gemsForLevel5 = 30;
  int _gemsForLevel6 = 40;
  int _baseGems = 10;
  float _gemExponent = 1.2f;
  float _gemMultiplier = 1;
  ENGINE_CONFIG_RECORD(XPConfig, "XPConfig", ENGINE_RANGE(_maxLevel, 0, 10000), ENGINE_RANGE(_xpForLevel2, 1, 1e9),
                       ENGINE_RANGE(_xpForLevel3, 1, 1e9), ENGINE_RANGE(_xpForLevel4, 1, 1e9),
                       ENGINE_RANGE(_xpForLevel5, 1, 1e9), ENGINE_RANGE(_xpForLevel6, 1, 1e9),
                       ENGINE_RANGE(_baseXP, 1, 1e9), ENGINE_RANGE(_exponent, 1, 3), ENGINE_RANGE(_multiplier, 0.1, 10),
                       (_levelUpChestConfig), ENGINE_RANGE(_levelUpChestCount, 1, 100),
                       ENGINE_RANGE(_gemsForLevel2, 0, 1e6), ENGINE_RANGE(_gemsForLevel3, 0, 1e6),
                       ENGINE_RANGE(_gemsForLevel4, 0, 1e6), ENGINE_RANGE(_gemsForLevel5, 0, 1e6),
                       ENGINE_RANGE(_gemsForLevel6, 0, 1e6), ENGINE_RANGE(_baseGems, 1, 1e6),
                       ENGINE_RANGE(_gemExponent, 1, 3), ENGINE_RANGE(_gemMultiplier, 0.1, 10));
};

/// multiplier x base x level^exponent in single precision, rounded to the nearest integer
/// (halves to even).
int FormulaValue(float multiplier, int base, int level, float exponent);

}  // namespace Project::Player
