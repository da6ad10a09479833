/*
 * Pins the arithmetic behind upgrade prices and card stats with worked values. The price tests
 * share one default coin entry and vary its formula, then its numbers, to cover rounding, low
 * levels and overflow. The stat tests compare values per level with and without scaling, where
 * each increase is larger than the last by the steepness.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/meta/card_stat_entry.h"
#include "game/meta/upgrade_cost_entry.h"

using namespace Project::Meta;

namespace {

UpgradeCostEntry Entry(CostFormula formula) {
  UpgradeCostEntry e = UpgradeCostEntry::DefaultCoin();
  e.Formula = formula;
  return e;
}

TEST(UpgradeCostTest, WorkedTableForEachFormula) {
  struct Row {
    CostFormula Formula;
    int Costs[6];
  };
  // At level 4 with base 100, step 50 and factor 1.5, Linear gives 100 + 3 * 50 = 250 and
  // Multiplicative 100 * 1.5^3 = 337.5, rounded to 338. Polynomial gives 100 * 3^2 = 900, with
  // level 1 costing the base instead of 0. Composite adds the flat part to the multiplied one:
  // 337.5 + 150 = 487.5, rounded to 488.
  const Row rows[] = {
      {CostFormula::Linear, {100, 150, 200, 250, 300, 350}},
      {CostFormula::Multiplicative, {100, 150, 225, 338, 506, 759}},
      {CostFormula::Polynomial, {100, 100, 400, 900, 1600, 2500}},
      {CostFormula::Composite, {100, 200, 325, 488, 706, 1009}},
  };
  for (const Row& row : rows)
    for (int level = 1; level <= 6; ++level)
      EXPECT_EQ(Entry(row.Formula).GetCost(level), row.Costs[level - 1])
          << "formula " << static_cast<int>(row.Formula) << " level " << level;
}

TEST(UpgradeCostTest, LevelsBelowOneCostTheFirstUpgradeAndUnknownFormulasTheBase) {
  for (CostFormula f : {CostFormula::Linear, CostFormula::Multiplicative, CostFormula::Polynomial, CostFormula::Composite}) {
    EXPECT_EQ(Entry(f).GetCost(0), Entry(f).GetCost(1));
    EXPECT_EQ(Entry(f).GetCost(-7), Entry(f).GetCost(1));
  }
  EXPECT_EQ(Entry(static_cast<CostFormula>(9)).GetCost(5), 100);
}

TEST(UpgradeCostTest, HalvesRoundToTheEvenNeighbour) {
  UpgradeCostEntry e = Entry(CostFormula::Multiplicative);
  // 1.5, 2.5 and 3.5 are exact as floats, so the halves below are true ties and not near misses.
  e.BaseCost = 5;
  e.Multiplier = 1.5f;     // 7.5 -> 8, 11.25 -> 11
  EXPECT_EQ(e.GetCost(2), 8);
  e.BaseCost = 1;
  e.Multiplier = 2.5f;     // 2.5 -> 2 at level 2, 6.25 -> 6 at level 3
  EXPECT_EQ(e.GetCost(2), 2);
  EXPECT_EQ(e.GetCost(3), 6);
  e.Multiplier = 3.5f;     // 3.5 -> 4
  EXPECT_EQ(e.GetCost(2), 4);
}

TEST(UpgradeCostTest, RunawayPricesSaturateInsteadOfWrapping) {
  UpgradeCostEntry linear = Entry(CostFormula::Linear);
  // The product is about 4.6e18, far beyond an int. The second case reaches 100 * 10^199, which a
  // double still holds but an int does not.
  linear.FlatIncrease = INT_MAX;
  EXPECT_EQ(linear.GetCost(INT_MAX), INT_MAX);
  UpgradeCostEntry mult = Entry(CostFormula::Multiplicative);
  mult.Multiplier = 10;
  EXPECT_EQ(mult.GetCost(200), INT_MAX);
}

TEST(CardStatEntryTest, ValuesPerLevelWithAndWithoutScaling) {
  struct Case {
    float Base, PerLevel, Steepness;
    bool Scaling;
    std::vector<float> Values;  // levels 1, 2, ...
  };
  // In the first row the increases are 2, 3 and 4.5, each 1.5 times the one before, so 10 becomes
  // 12, 15 and 19.5.
  const Case cases[] = {
      {10, 2, 0.5f, true, {10, 12, 15, 19.5f}},
      {10, 2, 0.5f, false, {10, 12, 14, 16}},
      {100, 10, 0.1f, true, {100, 110, 121}},
      {10, 2, 0.f, true, {10, 12, 14}},  // steepness 0 is flat growth
      {1, 0.25f, 0.f, false, {1, 1.25f, 1.5f}},
  };
  for (const Case& c : cases) {
    CardStatEntry e{"Attack", c.Base, c.PerLevel, c.Scaling, c.Steepness};
    for (size_t i = 0; i < c.Values.size(); ++i)
      EXPECT_FLOAT_EQ(e.GetValue(static_cast<int>(i) + 1), c.Values[i]) << "base " << c.Base << " level " << i + 1;
    // Levels below 1 give the base value, the same as level 1.
    EXPECT_EQ(e.GetValue(0), c.Base);
    EXPECT_EQ(e.GetValue(-3), c.Base);
  }
}

TEST(CardStatEntryTest, ScaledValuesAreRoundedToTwoDecimals) {
  CardStatEntry e{"Health", 100, 10, true, 0.13f};
  // 100 + 10 + 11.3 + 12.769 = 134.069 -> 134.07
  EXPECT_FLOAT_EQ(e.GetValue(4), 134.07f);
}

TEST(CardStatEntryTest, IncreaseAtLevel) {
  CardStatEntry scaled{"Attack", 10, 2, true, 0.5f};
  EXPECT_EQ(scaled.GetIncreaseAtLevel(0), 0);
  EXPECT_FLOAT_EQ(scaled.GetIncreaseAtLevel(1), 2);
  // This is the step from level 3 to level 4: 2 * 1.5^2 = 4.5, the gap between 15 and 19.5 in the
  // table above.
  EXPECT_FLOAT_EQ(scaled.GetIncreaseAtLevel(3), 4.5f);
  CardStatEntry flat{"Attack", 10, 2, false, 0.5f};
  EXPECT_FLOAT_EQ(flat.GetIncreaseAtLevel(7), 2);
  EXPECT_EQ(flat.GetIncreaseAtLevel(-1), 0);
}

}  // namespace
