// Opening chests: the first-open list, the roll rules and where they run short, and the
// first-open mark that becomes durable only with the grant.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/meta/reward_test_world.h"

using namespace RewardTestWorld;

namespace {

// Builds one chest record as JSON text. The pool is a comma-separated list of Entry results and
// may be empty, while extra holds raw fields without a leading comma. Nothing is escaped, so names
// must not contain quotes or backslashes.
std::string ChestJson(const std::string& name, const std::string& pool, const std::string& extra) {
  return "{\"name\": \"" + name + "\", \"ChestName\": \"" + name + "\", \"ItemPool\": [" + pool + "]" +
         (extra.empty() ? "" : ", " + extra) + "}";
}

std::string Entry(const char* card) { return std::string("{\"Card\": \"") + card + "\"}"; }

// Writes drops in their given order as "Knightx2 Towerx1", one item for each pair. Since pairs are
// not merged or sorted here, a comparison also checks order and grouping.
std::string Describe(const std::vector<ChestDrop>& drops) {
  std::string out;
  for (const ChestDrop& d : drops) out += (out.empty() ? "" : " ") + d.Card->CardId() + "x" + std::to_string(d.Count);
  return out;
}

// The world, the loaders and the managers come from the shared reward fixture; nothing is added
// for chests.
class ChestTest : public Fixture {};

TEST_F(ChestTest, TheFirstOpeningGivesTheForcedListThenOpeningsRollAndBothMarkTheKind) {
  // Starter's pool holds only Soldier while its forced list names other cards, so the drops alone
  // show which path was taken. An entry without a Count gives one card.
  Load("\"ChestConfig\": [" +
       ChestJson("Starter", Entry("Soldier"),
                 R"("ItemsToDrop": 2, "TierChances": [{"Tier": "Common", "Weight": 1}], "HasFirstOpenRewards": true,
                    "FirstOpenRewards": [{"Card": "Knight", "Count": 2}, {"Card": "Tower"}, {"Card": "Knight"}])") +
       ", " + ChestJson("EmptyList", Entry("Soldier"), R"("ItemsToDrop": 1, "HasFirstOpenRewards": true)") + "]");
  const ChestConfig* starter = Chest("Starter");
  EXPECT_FALSE(chests->HasBeenOpened(starter));

  auto first = chests->OpenChest(starter, false);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->WasFirstOpen());
  EXPECT_EQ(Describe(first->DroppedCards()), "Knightx2 Towerx1 Knightx1");  // repeated cards are not merged
  EXPECT_TRUE(chests->HasBeenOpened(starter));
  // The mark can be read from the store at once, even though it would not yet survive a restart.
  // The kill test below covers that difference.
  EXPECT_EQ(store->GetInt("ChestOpened_Starter"), 1);

  auto second = chests->OpenChest(starter, false);
  EXPECT_FALSE(second->WasFirstOpen());
  // Rolled cards are merged, unlike the forced list: two rolls of the only card give one pair with
  // count 2.
  EXPECT_EQ(Describe(second->DroppedCards()), "Soldierx2");

  // First-open rewards switched on with an empty list: a normal roll, and the kind is marked.
  auto rolled = chests->OpenChest(Chest("EmptyList"), false);
  EXPECT_FALSE(rolled->WasFirstOpen());
  EXPECT_TRUE(chests->HasBeenOpened(Chest("EmptyList")));
}

// Each case puts one rule under strain and fixes the drops, the number of pairs and the warning. A
// short chest still returns a result, with fewer or no cards, rather than failing.
TEST_F(ChestTest, RollRulesAndWhereTheyRunShort) {
  struct Case {
    const char* Name;
    std::string Pool;
    std::string Rules;
    bool OwnAll;
    const char* Drops;    // exact drops, or "" to check only the count of pairs
    size_t Pairs;
    const char* Warning;  // "" for none
  };
  const std::string tiersCommon = R"("TierChances": [{"Tier": "Common", "Weight": 5}])";
  // OneCardRepeats shows that three rolls of a single card make one pair. With duplicates
  // prevented, two cards can fill only 2 of 3 slots. In the last case Knight fills the attack slot
  // and both rolls, giving 1 + 2 = 3, while the defense slot stays empty and warns.
  const Case cases[] = {
      {"OneCardRepeats", Entry("Soldier"), "\"ItemsToDrop\": 3, " + tiersCommon, false, "Soldierx3", 1, ""},
      {"TooFewUnique", Entry("Soldier") + ", " + Entry("Wall"), "\"ItemsToDrop\": 3, \"PreventDuplicates\": true, " + tiersCommon,
       false, "", 2, "[ChestManager] 'TooFewUnique' chest could only drop 2/3 items (not enough unique items in pool or tier mismatch)."},
      {"AllOwned", Entry("Soldier") + ", " + Entry("Wall"), "\"ItemsToDrop\": 3, \"ExcludeOwnedCards\": true, " + tiersCommon,
       true, "", 0, "could only drop 0/3 items"},
      {"WeightOnEmptyTier", Entry("Soldier"), R"("ItemsToDrop": 3, "TierChances": [{"Tier": "Legendary", "Weight": 1}])", false,
       "", 0, "could only drop 0/3 items"},
      {"ZeroWeight", Entry("Soldier"), R"("TierChances": [{"Tier": "Common", "Weight": 0}])", false, "", 0,
       "[ChestManager] 'ZeroWeight' chest has zero total tier weight."},
      {"EmptyPool", "", "", false, "", 0, "[ChestManager] 'EmptyPool' chest has an empty item pool."},
      // Guaranteed slots come first and do not count toward ItemsToDrop; no defense card in the pool.
      {"NoDefenseForGuarantee", Entry("Knight"),
       R"("ItemsToDrop": 2, "GuaranteeAttackAndDefense": true, "TierChances": [{"Tier": "Rare", "Weight": 1}])", false,
       "Knightx3", 1, "[ChestManager] 'NoDefenseForGuarantee' has no Defense items in pool for guaranteed slot."},
  };
  std::string records = "\"ChestConfig\": [";
  // The first element is recognised by its address, which works only because the loop takes
  // references. It gets no leading comma.
  for (const Case& c : cases) records += (&c == cases ? "" : ", ") + ChestJson(c.Name, c.Pool, c.Rules);
  Load(records + "]");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // These unlocks last for the rest of the loop. The later cases do not exclude owned cards, so
    // they are unaffected; a new one that does would see both cards as owned.
    if (c.OwnAll) {
      collection->UnlockCard("Soldier");
      collection->UnlockCard("Wall");
    }
    // A new capture for each case keeps the counts below from including warnings of earlier
    // chests.
    Engine::LogCapture cap;
    auto result = chests->OpenChest(Chest(c.Name), false);
    ASSERT_TRUE(result);
    if (*c.Drops) {
      EXPECT_EQ(Describe(result->DroppedCards()), c.Drops);
    }
    EXPECT_EQ(result->DroppedCards().size(), c.Pairs);
    if (*c.Warning) {
      // Exactly one message is required, so a warning repeated for each failed roll would be
      // caught.
      EXPECT_EQ(cap.Count(c.Warning), 1);
    } else {
      EXPECT_EQ(cap.Count("[ChestManager]"), 0);
    }
  }
}

TEST_F(ChestTest, GuaranteedSlotsFillBothCategoriesWithoutRepeatingWhenDuplicatesArePrevented) {
  // Two guaranteed slots plus two rolls could use all four cards once each, so a guaranteed card
  // that was not remembered by the rolls would soon show up twice.
  Load("\"ChestConfig\": [" +
       ChestJson("Mixed", Entry("Soldier") + ", " + Entry("Knight") + ", " + Entry("Wall") + ", " + Entry("Tower"),
                 R"("ItemsToDrop": 2, "PreventDuplicates": true, "GuaranteeAttackAndDefense": true)") + "]");
  // Fixed seeds cover different rolls yet keep the test repeatable.
  for (int seed = 1; seed <= 20; ++seed) {
    Engine::Random::Seed(seed);
    auto drops = chests->PreviewRoll(Chest("Mixed"));
    // Stops before the first two drops are indexed. More than two are not demanded, because the
    // later rolls may fall short.
    ASSERT_GE(drops.size(), 2u) << Describe(drops);
    EXPECT_EQ(drops[0].Card->Category(), CardCategory::Attack);
    EXPECT_EQ(drops[1].Card->Category(), CardCategory::Defense);
    std::set<std::string> ids;
    for (const ChestDrop& d : drops) {
      EXPECT_EQ(d.Count, 1) << Describe(drops);
      ids.insert(d.Card->CardId());
    }
    EXPECT_EQ(ids.size(), drops.size()) << Describe(drops);
  }
  EXPECT_FALSE(chests->HasBeenOpened(Chest("Mixed")));  // a preview marks nothing
}

TEST_F(ChestTest, TierPickWalksTheRunningSumAndFallsBackToTheLastTier) {
  // The running sums are 0, 2 and 3, and the first tier whose sum reaches r wins. So 0.5 and 2
  // give Rare, 2.5 gives Epic, and 9 lies past the total and falls to the last entry.
  const std::vector<TierChance> chances{{CardTier::Common, 0}, {CardTier::Rare, 2}, {CardTier::Epic, 1}};
  EXPECT_EQ(PickTier(chances, 0.f), CardTier::Common);  // a running sum of 0 reaches r = 0
  EXPECT_EQ(PickTier(chances, 0.5f), CardTier::Rare);
  EXPECT_EQ(PickTier(chances, 2.f), CardTier::Rare);
  EXPECT_EQ(PickTier(chances, 2.5f), CardTier::Epic);
  EXPECT_EQ(PickTier(chances, 9.f), CardTier::Epic);
  // A weight set in code is clamped to zero, whereas a negative weight in loaded data is refused,
  // as the data test below shows.
  EXPECT_EQ(TierChance(CardTier::Rare, -3).Weight(), 0.f);
}

TEST_F(ChestTest, OpeningSeveralChestsSavesTheProfileOnlyAfterTheLast) {
  Load("\"ChestConfig\": [" + ChestJson("Box", Entry("Soldier"), "\"ItemsToDrop\": 1") + "]");
  int saves = 0;
  profiles->OnProfileSaved.Add([&](auto&) { ++saves; });
  int opened = 0;
  // While the first two events run, opened is 0 or 1 and nothing has been saved. At the third it
  // is 2 and the save has already happened, so the save comes before the last event.
  chests->OnChestOpened.Add([&](const ChestOpenResult&) { EXPECT_EQ(saves, opened == 2 ? 1 : 0); ++opened; });
  // The temporary reward lives until the end of this full expression, long enough for the call.
  // The result must not depend on it afterwards.
  auto results = chests->OpenChestReward(std::make_unique<ChestRewardData>(Chest("Box"), 3).get(), true);
  EXPECT_EQ(results.size(), 3u);
  EXPECT_EQ(saves, 1);

  Engine::LogCapture cap;
  EXPECT_TRUE(chests->OpenChestReward(nullptr, true).empty());
  EXPECT_TRUE(cap.Contains("[ChestManager] ChestRewardData or ChestConfig is null."));
}

// The first-open cards are lost for good if the mark outlives a game killed before the grant.
TEST_F(ChestTest, AKillBetweenOpeningAndGrantLeavesTheFirstOpenCardsToCome) {
  Load("\"ChestConfig\": [" +
       ChestJson("Gift", Entry("Soldier"), R"("HasFirstOpenRewards": true, "FirstOpenRewards": [{"Card": "Giant"}])") + "]");
  auto opened = chests->OpenChest(Chest("Gift"), false);
  ASSERT_TRUE(opened && opened->WasFirstOpen());
  // Dropping everything unsaved here imitates a kill after the forced cards were shown but before
  // they were granted.
  Restart();
  EXPECT_FALSE(chests->HasBeenOpened(Chest("Gift")));

  opened = chests->OpenChest(Chest("Gift"), false);
  ASSERT_TRUE(opened->WasFirstOpen());
  // Granting makes both the unlocked card and the first-open mark durable, so the next restart
  // finds the two together.
  EXPECT_EQ(ChestManager::GrantDroppedCards(*opened), 1);
  Restart();
  EXPECT_TRUE(chests->HasBeenOpened(Chest("Gift")));
  EXPECT_TRUE(Unlocked("Giant"));
}

}  // namespace

namespace {

// Runs without the fixture, since a refused load needs no world. It therefore has to clear the
// shared config itself.
TEST(ChestDataTest, ValuesOutsideTheirRangeAreRefusedAtLoadNamingTheField) {
  struct Case {
    const char* Records;
    const char* Field;
  };
  // Two values are negative, one is above its limit and one names a chest record that does not
  // exist. The first also checks that the message gives the index within the list.
  const Case cases[] = {
      {R"("ChestConfig": [{"name": "Bad", "ChestName": "Bad", "ItemPool": [], "TierChances": [{"Tier": "Rare", "Weight": -1}]}])",
       "TierChances[0].Weight"},
      {R"("ChestConfig": [{"name": "Bad", "ChestName": "Bad", "ItemPool": [], "ItemsToDrop": -2}])", "ItemsToDrop"},
      {R"("XPConfig": [{"name": "Bad", "Exponent": 5}])", "Exponent"},
      {R"("XPConfig": [{"name": "Bad", "LevelUpChestConfig": "Missing"}])", "LevelUpChestConfig"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    // The same catalogue records are loaded in every case, so leftovers from the previous load
    // must go first.
    Engine::Config::Clear();
    // The catalogue text is a fragment without outer braces. The file name is only a label, as the
    // text is passed in directly.
    auto result = Engine::Config::LoadText(std::string("{") + Catalogue() + ", " + c.Records + "}", "bad.json");
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find(c.Field), std::string::npos) << result.Error;
  }
  Engine::Config::Clear();
}

}  // namespace
