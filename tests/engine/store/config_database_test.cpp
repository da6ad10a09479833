/*
 * Checks the loading of typed records from JSON text and folders: lookup by type and name,
 * references between records, ranges, error messages and loads that keep all or nothing. The
 * record types at the top list their members through macros, which tie a member such as _maxHP to
 * the file key MaxHP. The catalogue is reached through static calls and shared by all tests, so
 * the fixture clears it around each one, and the tables of bad input clear it again for each row.
 * A failed load returns its error as text in the result, and the tables compare that text word for
 * word.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/config_database.h"
#include "engine/store/config_ref.h"
#include "temp_folder.h"

using namespace Engine;

namespace Project::Test {

// Files give a tier by its name, and the error for an unknown name lists these in the order
// written here.
enum class Tier { Common = 0, Rare = 1, Epic = 2 };
ENGINE_JSON_ENUM(Tier, Common, Rare, Epic);

class SoldierStats {
 public:
  float MaxHP() const { return _maxHP; }
  float MoveSpeed() const { return _moveSpeed; }

 private:
  float _maxHP = 100;
  float _moveSpeed = 2;
  int _unitCount = 1;
  bool _canAttackBuildings = false;
  int _coinDropMax = 0;
  // A member listed bare must be present in the file although it has a default in the class:
  // leaving out MoveSpeed is an error. The default counts only for those marked optional. The
  // macro sits inside the class, where it can reach private members.
  ENGINE_CONFIG_RECORD(SoldierStats, "SoldierStats", _maxHP, _moveSpeed, _unitCount, ENGINE_OPTIONAL(_canAttackBuildings),
                       ENGINE_OPTIONAL(_coinDropMax));
};

// Has no name and no type key of its own, because it is found only inside a card's list. A bad
// entry is reported by its path, such as Drops[1].Weight.
struct DropEntry {
  std::string _cardId;
  float _weight = 1;
  ENGINE_JSON_RECORD(DropEntry, _cardId, ENGINE_OPTIONAL(_weight));
};

struct TestCard {
  // Written in the file as the name of a SoldierStats record. A name that matches none fails the
  // whole load.
  ConfigRef<SoldierStats> _stats;
  Tier _tier = Tier::Common;
  std::vector<DropEntry> _drops;
  ENGINE_CONFIG_RECORD(TestCard, "TestCard", _stats, ENGINE_OPTIONAL(_tier), ENGINE_OPTIONAL(_drops));
};

// Every kind of member a range applies to, and a relation between two of them.
struct Catapult {
  float _power = 10;
  int _shots = 3;
  Vector2 _size{1, 1};
  std::vector<float> _weights;
  int _crew = 2;
  float _minReach = 1;
  float _maxReach = 5;
  // ENGINE_RANGE members may be left out and then keep their defaults, while ENGINE_REQUIRED_RANGE
  // members may not. For a vector or a list the range holds for each element, and the error gives
  // the index, as in Size[1].
  ENGINE_CONFIG_RECORD(Catapult, "Catapult", ENGINE_RANGE(_power, 0.1, 100), ENGINE_RANGE(_shots, 1, 50),
                       ENGINE_RANGE(_size, 0.05, 5), ENGINE_RANGE(_weights, 0, 1000),
                       ENGINE_REQUIRED_RANGE(_crew, 1, 8), ENGINE_RANGE(_minReach, 0, 100),
                       ENGINE_RANGE(_maxReach, 0, 100));
  // Runs with defaults in place, so a file that sets only MinReach to 6 fails against the default
  // MaxReach of 5. Equal values pass.
  void CheckRelations(Json::ReadContext& ctx) const {
    Json::CheckNotBelow(ctx, "_maxReach", _maxReach, "_minReach", _minReach);
  }
};

}  // namespace Project::Test

namespace {

using Project::Test::SoldierStats;
using Project::Test::TestCard;
using Project::Test::Tier;

// Whole and fractional numbers both read into float members. Neither record gives CoinDropMax, and
// Soldier also omits CanAttackBuildings, so optional members are covered too.
constexpr const char* UNITS = R"({
  // Designers may comment their files.
  "SoldierStats": [
    {"name": "Soldier", "MaxHP": 100, "MoveSpeed": 2.5, "UnitCount": 3},
    {"name": "King", "MaxHP": 2000.0, "MoveSpeed": 0, "UnitCount": 1, "CanAttackBuildings": true}
  ]
})";

class ConfigDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { Config::Clear(); }
  void TearDown() override { Config::Clear(); }
  // Captures from before SetUp until the fixture is destroyed, so a test that counts messages per
  // case has to clear it in between.
  LogCapture _log;
};

TEST_F(ConfigDatabaseTest, RecordsAreFoundByNameAndListedInFileOrder) {
  // The path is a label for error messages; the text itself is the first argument.
  auto result = Config::LoadText(UNITS, "data/units.json");
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(result.RecordCount, 2);

  const SoldierStats* soldier = Config::Find<SoldierStats>("Soldier");
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->MoveSpeed(), 2.5f);
  EXPECT_EQ(Config::NameOf(*soldier), "Soldier");
  EXPECT_EQ(Config::Find<SoldierStats>("King")->MaxHP(), 2000.f);
  EXPECT_EQ(Config::Find<SoldierStats>("Nobody"), nullptr);
  EXPECT_EQ(Config::Find<TestCard>("Soldier"), nullptr) << "names are per type";
  EXPECT_TRUE(_log.Lines().empty()) << "Find logs nothing";

  // A second load adds to the catalogue and may refer to what the first one loaded.
  ASSERT_TRUE(Config::LoadText(R"({"TestCard": [{"name": "Archer", "Stats": "Soldier", "Tier": "Rare",
      "Drops": [{"CardId": "A"}, {"CardId": "B", "Weight": 3}]}, {"name": "Plain", "Stats": ""}]})",
                               "data/cards.json")
                  .Ok);
  const TestCard* archer = Config::Require<TestCard>("Archer");
  ASSERT_NE(archer, nullptr);
  // The same address, not merely equal values: the reference leads to the record in the catalogue.
  EXPECT_EQ(archer->_stats.Get(), soldier);
  EXPECT_EQ(archer->_tier, Tier::Rare);
  ASSERT_EQ(archer->_drops.size(), 2u);
  EXPECT_EQ(archer->_drops[0]._weight, 1.f) << "optional members keep their default";
  EXPECT_EQ(archer->_drops[1]._weight, 3.f);
  EXPECT_FALSE(Config::Find<TestCard>("Plain")->_stats) << "an empty reference is no record";

  auto all = Config::All<SoldierStats>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(Config::NameOf(*all[0]), "Soldier");
  EXPECT_EQ(Config::NameOf(*all[1]), "King");

  // Require returns null just as Find does, but also logs the miss.
  EXPECT_EQ(Config::Require<SoldierStats>("Ghost"), nullptr);
  EXPECT_TRUE(_log.Contains("[Config] No SoldierStats named \"Ghost\""));

  // A reference held outside the database follows a reload instead of keeping a stale record.
  const ConfigRef<SoldierStats> held = archer->_stats;
  // From here on soldier, archer and the pointers in all must not be read. The copy in held was
  // taken beforehand; it gives null while the catalogue is empty and the new record once the name
  // is loaded again.
  Config::Clear();
  EXPECT_EQ(Config::Find<SoldierStats>("Soldier"), nullptr);
  EXPECT_EQ(held.Get(), nullptr);
  ASSERT_TRUE(Config::LoadText(UNITS, "data/units.json").Ok) << "loading again after Clear is fine";
  EXPECT_EQ(held.Get(), Config::Find<SoldierStats>("Soldier"));
}

TEST_F(ConfigDatabaseTest, ABadRecordGivesOneErrorNamingFileRecordAndField) {
  struct Case {
    const char* Text;
    const char* Error;
  };
  // A message narrows from the label to the record type, the record's name, the field and the
  // reason. A record without a usable name is given by its index, as in SoldierStats[1]. The
  // member's own spelling, _maxHP, is refused as a key like any other unknown field.
  const Case cases[] = {
      {R"({"SoldierStats": [{"name": "Soldier", "MaxHP": 1, "MoveSpeed": "fast", "UnitCount": 1}]})",
       R"(data/units.json: SoldierStats "Soldier": field "MoveSpeed": expected a number)"},
      {R"({"SoldierStats": [{"name": "Soldier", "MaxHP": 1, "MoveSpeeed": 2, "UnitCount": 1}]})",
       R"(data/units.json: SoldierStats "Soldier": field "MoveSpeeed": unknown field; did you mean "MoveSpeed"?)"},
      {R"({"SoldierStats": [{"name": "Soldier", "MaxHP": 1, "UnitCount": 1}]})",
       R"(data/units.json: SoldierStats "Soldier": field "MoveSpeed": required but missing)"},
      {R"({"SoldierStats": [{"name": "Soldier", "MaxHP": 1, "MoveSpeed": 2, "UnitCount": 1.5}]})",
       R"(data/units.json: SoldierStats "Soldier": field "UnitCount": expected an integer)"},
      {R"({"SoldierStats": [{"name": "Soldier", "MaxHP": 1, "MoveSpeed": 2, "UnitCount": 1, "CanAttackBuildings": 1}]})",
       R"(data/units.json: SoldierStats "Soldier": field "CanAttackBuildings": expected true or false)"},
      {R"({"SoldierStats": [{"name": "Soldier", "MaxHP": 1, "MoveSpeed": 2, "UnitCount": 1, "_maxHP": 1}]})",
       R"(data/units.json: SoldierStats "Soldier": field "_maxHP": unknown field; did you mean "MaxHP"?)"},
      {R"({"TestCard": [{"name": "Archer", "Stats": "", "Drops": [{"CardId": "A"}, {"CardId": "B", "Weight": "x"}]}]})",
       R"(data/units.json: TestCard "Archer": field "Drops[1].Weight": expected a number)"},
      {R"({"TestCard": [{"name": "Archer", "Stats": "", "Drops": [{"Weight": 2}]}]})",
       R"(data/units.json: TestCard "Archer": field "Drops[0].CardId": required but missing)"},
      {R"({"TestCard": [{"name": "Archer", "Stats": "", "Tier": "Mythic"}]})",
       R"(data/units.json: TestCard "Archer": field "Tier": "Mythic" is not one of Common, Rare, Epic)"},
      {R"({"TestCard": [{"name": "Archer", "Stats": "Ghost"}]})",
       R"(data/units.json: TestCard "Archer": field "Stats": no SoldierStats named "Ghost")"},
      {R"({"SoldierStats": [{"name": "A", "MaxHP": 1, "MoveSpeed": 2, "UnitCount": 1}, {"MaxHP": 1}]})",
       R"(data/units.json: SoldierStats[1]: missing "name")"},
      {R"({"SoldierStats": [{"name": "", "MaxHP": 1}]})",
       R"(data/units.json: SoldierStats[0]: "name" must be a non-empty string)"},
      {R"({"SoldierStats": [{"name": "A", "MaxHP": 1, "MoveSpeed": 2, "UnitCount": 1},
                            {"name": "A", "MaxHP": 1, "MoveSpeed": 2, "UnitCount": 1}]})",
       R"(data/units.json: SoldierStats "A": the name is already used by a record in data/units.json)"},
      {R"({"SoldierStat": []})", R"(data/units.json: unknown record type "SoldierStat"; did you mean "SoldierStats"?)"},
      {R"({"SoldierStats": {"name": "A"}})", R"(data/units.json: SoldierStats: expected an array of records)"},
      {R"([])", R"(data/units.json: expected an object whose keys are record type names)"},
  };
  for (const auto& c : cases) {
    // Both are cleared so that the single logged error and the empty catalogue belong to this row
    // alone.
    Config::Clear();
    _log.Clear();
    auto result = Config::LoadText(c.Text, "data/units.json");
    EXPECT_FALSE(result.Ok) << c.Text;
    EXPECT_EQ(result.Error, c.Error);
    EXPECT_EQ(_log.Count(c.Error), 1) << "the error is logged once";
    // Two rows put a valid record before the bad one, so this also shows that good records from a
    // failed load are dropped.
    EXPECT_TRUE(Config::All<SoldierStats>().empty() && Config::All<TestCard>().empty()) << "nothing is kept: " << c.Text;
  }

  // The stray comma before the closing brace is on the third line of the text. The parser's
  // wording after the line number is not checked.
  auto parse = Config::LoadText("{\n  \"SoldierStats\": [\n    {\"name\": \"A\",}\n  ]\n}", "data/units.json");
  EXPECT_TRUE(parse.Error.starts_with("data/units.json: parse error at line 3")) << parse.Error;

  // Absurd nesting is refused before anything recursive can run out of stack; brackets in
  // strings and comments do not count.
  std::string deep = R"({"TestCard": [{"name": "A", "Stats": "", "Drops": )" + std::string(100000, '[') +
                     std::string(100000, ']') + "}]}";
  EXPECT_EQ(Config::LoadText(deep, "data/units.json").Error, "data/units.json: nested deeper than 200 levels");
  // Both runs of 300 are above the limit of 200, so a depth count that did not skip comments and
  // strings would refuse this text.
  std::string brackets = "// [[[[ " + std::string(300, '{') + "\n" + R"({"TestCard": [{"name": ")" +
                         std::string(300, '[') + R"(", "Stats": ""}]})";
  EXPECT_TRUE(Config::LoadText(brackets, "data/units.json").Ok);
}

TEST_F(ConfigDatabaseTest, AValueOutsideItsAllowedRangeIsRefusedWithFileRecordFieldAndRange) {
  // The extra members must begin with a comma, as they follow Crew. The row that sets Crew to 9
  // therefore gives the key twice, and the later value is the one read.
  auto load = [](const std::string& members) {
    return Config::LoadText(R"({"Catapult": [{"name": "Big", "Crew": 2)" + members + "}]}", "data/siege.json");
  };
  const std::string where = R"(data/siege.json: Catapult "Big": )";
  struct Case {
    const char* Members;
    const char* Error;  // after the file and record
  };
  // 2147483647 still fits an int, so that row is caught by the range and not by the type. The last
  // row breaks no single range, since 6 lies within 0 to 100; it fails only in CheckRelations.
  const Case cases[] = {
      {R"(, "Power": 1e30)", R"(field "Power": 1e+30 is outside the allowed range 0.1 to 100)"},
      {R"(, "Power": 0)", R"(field "Power": 0 is outside the allowed range 0.1 to 100)"},
      {R"(, "Power": -0.5)", R"(field "Power": -0.5 is outside the allowed range 0.1 to 100)"},
      {R"(, "Shots": 2147483647)", R"(field "Shots": 2147483647 is outside the allowed range 1 to 50)"},
      {R"(, "Size": [0.3, 1000000])", R"(field "Size[1]": 1000000 is outside the allowed range 0.05 to 5)"},
      {R"(, "Weights": [1, 2, -1])", R"(field "Weights[2]": -1 is outside the allowed range 0 to 1000)"},
      {R"(, "Crew": 9)", R"(field "Crew": 9 is outside the allowed range 1 to 8)"},
      {R"(, "MinReach": 6)", R"(field "MaxReach": 5 must not be below MinReach (6))"},
  };
  for (const auto& c : cases) {
    Config::Clear();
    auto result = load(c.Members);
    EXPECT_FALSE(result.Ok) << c.Members;
    EXPECT_EQ(result.Error, where + c.Error);
    EXPECT_TRUE(Config::All<Project::Test::Catapult>().empty());
  }

  // Both ends are allowed, in the member's own precision.
  Config::Clear();
  // MinReach 5 meets the default MaxReach of 5 exactly, which the relation allows.
  auto edges = load(R"(, "Power": 0.1, "Shots": 50, "Size": [0.05, 5], "Weights": [0, 1000], "MinReach": 5)");
  ASSERT_TRUE(edges.Ok) << edges.Error;
  EXPECT_EQ(Config::Find<Project::Test::Catapult>("Big")->_power, 0.1f);
  // Crew is the one member reported although every other one is absent as well, and its default of
  // 2 does not stand in for it.
  auto missing = Config::LoadText(R"({"Catapult": [{"name": "Small"}]})", "data/siege.json");
  EXPECT_EQ(missing.Error, R"(data/siege.json: Catapult "Small": field "Crew": required but missing)");
}

TEST_F(ConfigDatabaseTest, ADirectoryLoadsInFileNameOrderAllOrNothing) {
  TempFolder folder;
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a load reads it.
  auto write = [&](const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; };
  // Written first but second by name: Archer refers to Soldier, which a_units.json supplies.
  write("b_cards.json", R"({"TestCard": [{"name": "Archer", "Stats": "Soldier"}]})");
  write("a_units.json", UNITS);
  write("notes.txt", "not json at all");

  auto ok = Config::LoadDirectory(folder.Path());
  ASSERT_TRUE(ok.Ok) << ok.Error;
  // The text file is passed over and not counted. The three records are two units and one card.
  EXPECT_EQ(ok.FileCount, 2);
  EXPECT_EQ(ok.RecordCount, 3);
  EXPECT_EQ(Config::Require<TestCard>("Archer")->_stats->MoveSpeed(), 2.5f);

  // One bad file spoils the whole load, and what an earlier load kept stays as it was.
  Config::Clear();
  ASSERT_TRUE(Config::LoadText(R"({"TestCard": [{"name": "Earlier", "Stats": ""}]})").Ok);
  // Sorts last, so both good files come before it in the load, and their records must still be
  // dropped.
  write("c_bad.json", R"({"SoldierStats": [{"name": "Broken", "MaxHP": true, "MoveSpeed": 1, "UnitCount": 1}]})");
  auto bad = Config::LoadDirectory(folder.Path());
  EXPECT_FALSE(bad.Ok);
  // generic_string gives forward slashes on every platform, which is the form the error uses.
  EXPECT_EQ(bad.Error, (folder / "c_bad.json").generic_string() +
                           R"(: SoldierStats "Broken": field "MaxHP": expected a number)");
  EXPECT_EQ(Config::Find<SoldierStats>("Soldier"), nullptr);
  EXPECT_EQ(Config::Find<TestCard>("Archer"), nullptr);
  EXPECT_NE(Config::Find<TestCard>("Earlier"), nullptr);

  // A folder that cannot be listed is a failed load, not an empty successful one.
  auto missing = Config::LoadDirectory(folder / "nowhere");
  EXPECT_FALSE(missing.Ok);
  EXPECT_TRUE(missing.Error.starts_with((folder / "nowhere").generic_string() + ": cannot list the folder"));
}

TEST_F(ConfigDatabaseTest, UnknownTypesCanBeSkippedForPartialPrograms) {
  const char* text = R"({"BotBrain": [{"name": "Easy"}], "SoldierStats": [{"name": "S", "MaxHP": 1, "MoveSpeed": 1, "UnitCount": 1}]})";
  // By default one unknown type fails the whole text, even with a valid SoldierStats record beside
  // it.
  EXPECT_FALSE(Config::LoadText(text).Ok);
  // With the option set, BotBrain is skipped and the record after it is still loaded.
  auto result = Config::LoadText(text, "bots.json", {.IgnoreUnknownTypes = true});
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_NE(Config::Find<SoldierStats>("S"), nullptr);
}

}  // namespace
