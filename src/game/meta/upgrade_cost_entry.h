#pragma once
// The price of one upgrade step in one currency, and the formula that grows it.
#include <string>

#include "engine/store/json_record.h"

namespace Project::Meta {

enum class CostFormula { Linear = 0, Multiplicative = 1, Polynomial = 2, Composite = 3 };
ENGINE_JSON_ENUM(CostFormula, Linear, Multiplicative, Polynomial, Composite);

struct UpgradeCostEntry {
  /// "Coins" or "Gems" for the upgrade service; other keys make the card unaffordable.
  std::string CurrencyKey;
  int BaseCost = 0;
  CostFormula Formula = CostFormula::Linear;
  /// Linear: added per level. Composite: flat add-on per level.
  int FlatIncrease = 0;
  /// Multiplicative and Composite: factor per level.
  float Multiplier = 1;
  /// Polynomial: power the level is raised to.
  float Exponent = 1;

  /// Price of upgrading from currentLevel to currentLevel + 1; levels below 1 cost the level-1 price.
  /// Results saturate at the int range instead of wrapping.
  int GetCost(int currentLevel) const;
  /// "Coins", base 100, linear +50 (multiplier 1.5 and exponent 2 for a later change of formula).
  static UpgradeCostEntry DefaultCoin();

  ENGINE_JSON_RECORD(UpgradeCostEntry, CurrencyKey, ENGINE_REQUIRED_RANGE(BaseCost, 0, 1e9), Formula,
                     ENGINE_RANGE(FlatIncrease, 0, 1e8), ENGINE_RANGE(Multiplier, 0.01, 100), ENGINE_RANGE(Exponent, 0, 10));
};

}  // namespace Project::Meta
