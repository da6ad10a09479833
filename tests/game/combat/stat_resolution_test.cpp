/*
 * Checks the pure rules that turn unit stats, card values and bot bonuses into unit counts, hit
 * points and damage. Each test starts from an emptied world and config holding one Soldier, plus a
 * health component that has not been initialised. Expected numbers derive from that Soldier's 120
 * hit points, 12 damage, count of 4 and building share of 0.25, so changing the JSON means
 * recomputing them.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/config_database.h"
#include "game/combat/stat_resolution.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_stats.h"

using Engine::Config;
using namespace Project::Combat;
using Project::Building::DefenseType;

namespace {

class StatResolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    Config::Clear();
    auto loaded = Config::LoadText(R"({"UnitStats": [
        {"name": "Soldier", "MaxHP": 120, "Damage": 12, "UnitCount": 4,
         "CanAttackBuildings": true, "BuildingDamagePercent": 0.25}]})");
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
    stats = Config::Find<UnitStats>("Soldier");
    health = Engine::CreateGameObject("Unit")->AddComponent<UnitHealth>();
  }
  void TearDown() override { Config::Clear(); }

  const UnitStats* stats = nullptr;
  UnitHealth* health = nullptr;
};

TEST_F(StatResolutionTest, ShotUnitCount) {
  struct Case {
    bool UseTemplateStats;
    bool HasStats;
    float CardCount;
    int Expected;
  };
  const int defaultCount = 1;
  const Case cases[] = {
      {false, true, 2.5f, 2},  {false, true, 3.5f, 4}, {false, true, 3.0f, 3}, {false, true, 0, defaultCount},
      {false, true, -2, defaultCount}, {false, true, 0.4f, defaultCount},
      {true, true, 7, 4},      {true, false, 7, defaultCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.UseTemplateStats << " " << c.HasStats << " " << c.CardCount);
    EXPECT_EQ(ResolveShotUnitCount(c.UseTemplateStats, c.HasStats ? stats : nullptr, c.CardCount, defaultCount),
              c.Expected);
  }
}

TEST_F(StatResolutionTest, CardOverridesInitialiseHealthAtOnceAndWinOverStats) {
  CardOverrides overrides;
  overrides.Set(300, 25, stats, health);
  EXPECT_EQ(health->MaxHP(), 300);
  EXPECT_EQ(overrides.ResolvedMaxHP(stats), 300);
  EXPECT_EQ(overrides.ResolvedDamage(stats), 25);
}

// Zero counts as no override and is stored as -1, so health starts at the stats' 120.
TEST_F(StatResolutionTest, ZeroOverridesFallBackToTheStats) {
  CardOverrides overrides;
  overrides.Set(0, 0, stats, health);
  EXPECT_EQ(overrides.HPOverride(), -1);
  EXPECT_EQ(overrides.DamageOverride(), -1);
  EXPECT_EQ(health->MaxHP(), 120);
  EXPECT_EQ(overrides.ResolvedDamage(stats), 12);
  EXPECT_EQ(overrides.ResolvedDamage(nullptr), 0);
}

// 80 less 30 leaves 50, which activation must not refill to 120; only the untouched component
// takes the stats' value.
TEST_F(StatResolutionTest, ActivationKeepsHitPointsAlreadyGiven) {
  CardOverrides overrides;
  health->Initialize(80);
  health->TakeDamage(30);
  overrides.InitializeHealthIfUnset(health, stats);
  EXPECT_EQ(health->CurrentHP(), 50);

  auto* fresh = Engine::CreateGameObject("Fresh")->AddComponent<UnitHealth>();
  overrides.InitializeHealthIfUnset(fresh, stats);
  EXPECT_EQ(fresh->MaxHP(), 120);
}

// Two zero bonuses yield no override at all. Otherwise 120 + 50 = 170, while missing stats start
// from 100 hit points and 10 damage, hence 15.
TEST_F(StatResolutionTest, BotBonusesAddToTheBaseOrToDefaultsWithoutStats) {
  EXPECT_FALSE(ResolveBotOverride(stats, 0, 0).has_value());
  auto withStats = ResolveBotOverride(stats, 50, 0);
  ASSERT_TRUE(withStats.has_value());
  EXPECT_EQ(withStats->HP, 170);
  EXPECT_EQ(withStats->Damage, 12);
  auto withoutStats = ResolveBotOverride(nullptr, 0, 5);
  ASSERT_TRUE(withoutStats.has_value());
  EXPECT_EQ(withoutStats->HP, 100);
  EXPECT_EQ(withoutStats->Damage, 15);
}

// The share applies to the damage passed in: 40 * 0.25 = 10. The Soldier's JSON grants buildings
// only, so traps take nothing.
TEST_F(StatResolutionTest, DefenseDamageOnlyForAllowedTypes) {
  EXPECT_FLOAT_EQ(ResolveDefenseDamage(40, stats, DefenseType::Building), 10);
  EXPECT_EQ(ResolveDefenseDamage(40, stats, DefenseType::Trap), 0);
  EXPECT_EQ(ResolveDefenseDamage(40, nullptr, DefenseType::Building), 0);
}

}  // namespace
