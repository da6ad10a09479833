/*
 * Loads unit records from JSON text and from the shipped data file, and checks the defaults,
 * bounds and rules that the loaded records follow. Records land in one shared configuration store,
 * so the fixture clears it before and after a case and the refusal loop clears it between inputs.
 * A load has to come before the lookup by name, and a refused one must leave nothing to find.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/config_database.h"
#include "game/combat/unit_stats.h"

using Engine::Config;
using Project::Building::DefenseType;
using Project::Combat::UnitStats;

namespace {

class UnitStatsTest : public ::testing::Test {
 protected:
  void SetUp() override { Config::Clear(); }
  void TearDown() override { Config::Clear(); }
  // Reports a failed load but does not stop there, so callers assert that the pointer is not null
  // before using it. The text has to hold a record named T.
  const UnitStats* Load(const char* text) {
    auto result = Config::LoadText(text, "test.json");
    EXPECT_TRUE(result.Ok) << result.Error;
    return Config::Find<UnitStats>("T");
  }
};

TEST_F(UnitStatsTest, OmittedFieldsKeepTheDefaults) {
  const UnitStats* s = Load(R"({"UnitStats": [{"name": "T"}]})");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->MaxHP(), 100);
  EXPECT_EQ(s->Damage(), 10);
  EXPECT_EQ(s->UnitCount(), 1);
  EXPECT_EQ(s->MaxBounces(), 3);
  EXPECT_EQ(s->MoveSpeed(), 2);
  EXPECT_FLOAT_EQ(s->BuildingDamagePercent(), 0.1f);
  EXPECT_FLOAT_EQ(s->ScaleMin(), 0.9f);
  EXPECT_FLOAT_EQ(s->ScaleMax(), 1.1f);
  EXPECT_EQ(s->CoinDropMax(), 0);
}

TEST_F(UnitStatsTest, MistypedFieldIsALoadError) {
  Engine::LogCapture log;
  // The real field is MaxHP; the different letter case must be refused instead of leaving the
  // default in place unnoticed.
  auto result = Config::LoadText(R"({"UnitStats": [{"name": "T", "MaxHp": 5}]})", "units.json");
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find("units.json"), std::string::npos) << result.Error;
}

TEST_F(UnitStatsTest, CoinDropStaysWithinTheInclusiveRange) {
  const UnitStats* s = Load(R"({"UnitStats": [{"name": "T", "CoinDropMin": 2, "CoinDropMax": 5}]})");
  ASSERT_NE(s, nullptr);
  Engine::Random::Seed(11);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(s->GetCoinDropAmount());
  // Comparing whole sets checks that nothing outside 2 to 5 was drawn and that both ends came up.
  // With four values, 400 draws leave practically no chance of missing one.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(UnitStatsTest, DefenseTypesFollowTheirFlags) {
  const UnitStats* s = Load(R"({"UnitStats": [{"name": "T", "CanAttackBuildings": true}]})");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->CanAttackDefenseType(DefenseType::Building));
  EXPECT_FALSE(s->CanAttackDefenseType(DefenseType::Trap));
  EXPECT_FALSE(s->CanAttackDefenseType(static_cast<DefenseType>(5)));
}

// Values the getters used to quietly repair are refused at load, naming the field.
TEST_F(UnitStatsTest, ValuesOutsideTheirBoundsAreRefusedAtLoad) {
  Engine::LogCapture log;
  // Pairs the JSON members to insert with the end of the expected message. Where two members are
  // given, their order is at fault: a CoinDropMax of 0 lies within 0 to 10000 but below the
  // minimum of 4.
  const std::pair<const char*, const char*> cases[] = {
      {R"("UnitCount": 0)", R"(field "UnitCount": 0 is outside the allowed range 1 to 50)"},
      {R"("BuildingDamagePercent": 3)", R"(field "BuildingDamagePercent": 3 is outside the allowed range 0 to 1)"},
      {R"("CoinDropMin": -2)", R"(field "CoinDropMin": -2 is outside the allowed range 0 to 10000)"},
      {R"("CoinDropMin": 4, "CoinDropMax": 0)", R"(field "CoinDropMax": 0 must not be below CoinDropMin (4))"},
      {R"("ScaleMin": 1.2, "ScaleMax": 1.1)", R"(field "ScaleMax": 1.1 must not be below ScaleMin (1.2))"},
      {R"("MaxHP": 0)", R"(field "MaxHP": 0 is outside the allowed range 1 to 1000000)"},
      {R"("AttackSpeed": 0)", R"(field "AttackSpeed": 0 is outside the allowed range 0.05 to 60)"},
  };
  for (const auto& [members, error] : cases) {
    Config::Clear();
    auto result = Config::LoadText(std::string(R"({"UnitStats": [{"name": "T", )") + members + "}]}", "units.json");
    EXPECT_EQ(result.Error, std::string(R"(units.json: UnitStats "T": )") + error);
    EXPECT_EQ(Config::Find<UnitStats>("T"), nullptr);
  }
}

// The shipped unit kinds load and make sense together.
TEST_F(UnitStatsTest, ShippedUnitsAreCompleteAndConsistent) {
  auto result = Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + "/units.json");
  ASSERT_TRUE(result.Ok) << result.Error;
  for (const char* name : {"Soldier", "Knight", "Scout", "Archer", "PlayerKing", "EnemyKing"})
    EXPECT_NE(Config::Find<UnitStats>(name), nullptr) << name;

  for (const UnitStats* s : Config::All<UnitStats>()) {
    const std::string& name = Config::NameOf(*s);
    SCOPED_TRACE(name);
    // Goes by a part of the name, so a new unit with King in its name must be stationary too, and
    // one without it must not be.
    bool king = name.find("King") != std::string::npos;
    EXPECT_EQ(s->IsStationary(), king);
    EXPECT_GT(s->MaxHP(), 0);
    EXPECT_GT(s->AttackSpeed(), 0);
    EXPECT_LE(s->ScaleMin(), s->ScaleMax());
    EXPECT_LE(s->CoinDropMin(), s->CoinDropMax());
    EXPECT_GE(s->BuildingDamagePercent(), 0);
    EXPECT_LE(s->BuildingDamagePercent(), 1);
    if (king) {
      EXPECT_GE(s->MaxHP(), 10 * Config::Find<UnitStats>("Soldier")->MaxHP());
    }
  }
  // Compares kinds with one another instead of with fixed numbers, so the data can be retuned
  // while the order holds.
  const UnitStats* soldier = Config::Find<UnitStats>("Soldier");
  const UnitStats* knight = Config::Find<UnitStats>("Knight");
  const UnitStats* scout = Config::Find<UnitStats>("Scout");
  const UnitStats* archer = Config::Find<UnitStats>("Archer");
  EXPECT_GT(knight->MaxHP(), soldier->MaxHP());
  EXPECT_GT(scout->MoveSpeed(), soldier->MoveSpeed());
  EXPECT_LT(scout->MaxHP(), soldier->MaxHP());
  EXPECT_GT(archer->AttackRange(), soldier->AttackRange());
}

}  // namespace
