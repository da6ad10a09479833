/*
 * Computes an upgrade price from the current level by one of four formulas. Work is done in
 * floating point and brought back to int at the very end, so steep curves stop at the int limit.
 */
#include "game/meta/upgrade_cost_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace Project::Meta {

namespace {
constexpr double INT_LOW = static_cast<double>(std::numeric_limits<int>::min());
constexpr double INT_HIGH = static_cast<double>(std::numeric_limits<int>::max());

int SaturateToInt(double v) {
  // NaN passes through clamp unchanged, and casting it to int is undefined, so it becomes 0.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, INT_LOW, INT_HIGH));
}

// The power is taken in double, narrowed to single precision, multiplied in single
// precision and rounded halves-to-even: the price tables were balanced that way.
double ScaledCost(double base, double exponent, int baseCost) {
  float factor = static_cast<float>(std::pow(base, exponent));
  float product = factor * static_cast<float>(baseCost);
  return Engine::Mathf::RoundHalfEven(static_cast<double>(product));
}
}  // namespace

int UpgradeCostEntry::GetCost(int currentLevel) const {
  // Steps above level 1. With the DefaultCoin values, level 1 costs 100 and level 3 costs 100 + 50
  // * 2 = 200.
  const int n = std::max(0, currentLevel - 1);
  const double flat = static_cast<double>(FlatIncrease) * n;
  switch (Formula) {
    case CostFormula::Linear:
      return SaturateToInt(static_cast<double>(BaseCost) + flat);
    case CostFormula::Multiplicative:
      return SaturateToInt(ScaledCost(Multiplier, n, BaseCost));
    case CostFormula::Polynomial:
      // The floor of 1 keeps level 1 from costing 0, so levels 1 and 2 share the base price; with
      // exponent 2 and base 100, level 4 costs 900.
      return SaturateToInt(ScaledCost(std::max(1, n), Exponent, BaseCost));
    case CostFormula::Composite:
      return SaturateToInt(ScaledCost(Multiplier, n, BaseCost) + flat);
  }
  return BaseCost;
}

UpgradeCostEntry UpgradeCostEntry::DefaultCoin() {
  UpgradeCostEntry e;
  e.CurrencyKey = "Coins";
  e.BaseCost = 100;
  e.Formula = CostFormula::Linear;
  e.FlatIncrease = 50;
  e.Multiplier = 1.5f;
  e.Exponent = 2;
  return e;
}

}  // namespace Project::Meta
