/*
 * Checks cards and their catalogue on three levels: a default card by itself, small catalogues
 * built as text, and the shipped cards file. Lookups go through the global configuration, so the
 * tests that load into it clear it when they finish. The shipped-data test walks each card through
 * its levels and fails when a change of data leaves a card without units, a price or a prefab
 * name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/store/config_database.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/card_test_catalogue.h"

using namespace Project::Meta;

namespace {

TEST(CardDataTest, NewCardDefaults) {
  CardData card;
  EXPECT_EQ(card.MaxLevel(), 20);
  EXPECT_FLOAT_EQ(card.GetStatValue("Attack", 3), 14);
  EXPECT_FLOAT_EQ(card.GetStatValue("Health", 2), 110);
  EXPECT_FLOAT_EQ(card.GetStatValue("UnitCount", 9), 1);
  ASSERT_EQ(card.UpgradeCosts().size(), 1u);
  EXPECT_EQ(card.GetUpgradeCost("Coins", 2), 150);
}

TEST(CardDataTest, MissingStatsAndCurrenciesReadZeroAndTheFirstDuplicateWins) {
  CardData card;
  // The entry is filled with other values first, which shows that a failed lookup blanks it
  // instead of leaving the old contents in place.
  CardStatEntry entry{"x", 5, 5, true, 1};
  EXPECT_FALSE(card.TryGetStat("health", entry));  // keys are case-sensitive
  EXPECT_EQ(entry.StatKey, "");
  EXPECT_EQ(entry.BaseValue, 0);
  for (int level : {-1, 0, 1, 7}) EXPECT_EQ(card.GetStatValue("Speed", level), 0);
  EXPECT_EQ(card.GetUpgradeCost("Gems", 3), 0);

  UpgradeCostEntry second = UpgradeCostEntry::DefaultCoin();
  second.BaseCost = 999;
  // A second Coins entry is pushed straight into the list. The lookup takes the first match, so
  // the price stays 100 and 999 is never seen.
  card._upgradeCosts.push_back(second);
  EXPECT_EQ(card.GetUpgradeCost("Coins", 1), 100);
  // The maximum level is 20, so 19 is the last level that can still be upgraded.
  EXPECT_TRUE(card.CanUpgrade(19));
  EXPECT_FALSE(card.CanUpgrade(20));
}

TEST(CardMetaConfigTest, LookupsByIdCategoryTierAndBackground) {
  // Soldier takes the helper's defaults, Attack and Common. That gives two attack cards, Soldier
  // and Giant, and two common ones, Soldier and Wall.
  const CardMetaConfig* catalogue = CardTestCatalogue::Load({{"Soldier"},
                                                             {"Wall", "Defense"},
                                                             {"Giant", "Attack", "Epic"},
                                                             {"King", "King", "Rare"}});
  ASSERT_NE(catalogue, nullptr);
  ASSERT_NE(catalogue->GetCardById("Giant"), nullptr);
  EXPECT_EQ(catalogue->GetCardById("Giant")->Tier(), CardTier::Epic);
  EXPECT_EQ(catalogue->GetCardById("giant"), nullptr);
  EXPECT_EQ(catalogue->GetCardById("Nobody"), nullptr);

  auto attack = catalogue->GetCardsByCategory(CardCategory::Attack);
  ASSERT_EQ(attack.size(), 2u);
  // Results keep the catalogue's order, which callers can use without sorting.
  EXPECT_EQ(attack[0]->CardId(), "Soldier");
  EXPECT_EQ(attack[1]->CardId(), "Giant");
  EXPECT_EQ(catalogue->GetCardsByTier(CardTier::Common).size(), 2u);
  EXPECT_EQ(catalogue->GetTierBackground(CardTier::Epic), "E");
  // A value outside the listed tiers falls back to the common background.
  EXPECT_EQ(catalogue->GetTierBackground(static_cast<CardTier>(42)), "C");
  EXPECT_EQ(CardMetaConfig::Loaded(), catalogue);
  Engine::Config::Clear();
}

TEST(CardMetaConfigTest, CardsNamingAnUnknownTierAreRefusedAtLoad) {
  Engine::Config::Clear();
  CardTestCatalogue::Card bad{"Soldier", "Attack", "Mythic"};
  // The text is loaded directly because the catalogue helper returns just null on failure and
  // drops the error message this test reads. There is no catalogue in it, so the refusal comes
  // from the card alone.
  auto result = Engine::Config::LoadText("{\"CardData\": [" + CardTestCatalogue::CardJson(bad) + "]}", "bad.json");
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find("Tier"), std::string::npos) << result.Error;
  Engine::Config::Clear();
}

// The shipped catalogue must be playable: every upgrade costs something in every listed
// currency, every card fires at least one unit, and the decks can start with starters.
TEST(ShippedCatalogueTest, EveryCardIsPlayableAtEveryLevel) {
  Engine::Config::Clear();
  auto result = Engine::Config::LoadFile(std::filesystem::path(CANNONKEEP_DATA_DIR) / "cards.json");
  ASSERT_TRUE(result.Ok) << result.Error;
  const CardMetaConfig* catalogue = CardMetaConfig::Loaded();
  ASSERT_NE(catalogue, nullptr);
  EXPECT_GE(catalogue->GetCardsByCategory(CardCategory::Attack).size(), 6u);
  EXPECT_GE(catalogue->GetCardsByCategory(CardCategory::Defense).size(), 5u);
  EXPECT_GE(catalogue->GetCardsByCategory(CardCategory::King).size(), 2u);
  for (CardTier tier : {CardTier::Common, CardTier::Rare, CardTier::Epic, CardTier::Legendary})
    EXPECT_FALSE(catalogue->GetCardsByTier(tier).empty()) << static_cast<int>(tier);

  // Indexed by the category's number, so Attack, Defense and King must stay within 0 to 2; a
  // further category needs a larger array.
  int starters[3] = {0, 0, 0};
  std::set<std::string> ids;
  for (const auto& ref : catalogue->AllCards()) {
    const CardData* card = ref.Get();
    // Stops at a reference that does not resolve, before the card is dereferenced below, and
    // prints the name it asked for.
    ASSERT_NE(card, nullptr) << ref.Name();
    // insert reports false in second when the id is already in the set.
    EXPECT_TRUE(ids.insert(card->CardId()).second) << "duplicate id " << card->CardId();
    EXPECT_FALSE(card->UnitPrefabName().empty()) << card->CardId();
    EXPECT_FALSE(card->UpgradeCosts().empty()) << card->CardId();
    if (card->StartsUnlocked()) ++starters[static_cast<int>(card->Category())];
    for (int level = 1; level <= card->MaxLevel(); ++level) {
      // Halves go to the even neighbour, so a count of 0.5 becomes 0 and fails, while 1.5 becomes
      // 2.
      double count = Engine::Mathf::RoundHalfEven(card->GetStatValue("UnitCount", level));
      EXPECT_GE(count, 1) << card->CardId() << " level " << level;
      EXPECT_GE(card->GetStatValue("Health", level), 0) << card->CardId();
      // No upgrade starts from the last level, so its price is not checked.
      if (level == card->MaxLevel()) continue;
      for (const UpgradeCostEntry& cost : card->UpgradeCosts())
        EXPECT_GT(cost.GetCost(level), 0) << card->CardId() << " " << cost.CurrencyKey << " level " << level;
    }
  }
  EXPECT_GE(starters[static_cast<int>(CardCategory::Attack)], 1);
  EXPECT_GE(starters[static_cast<int>(CardCategory::Defense)], 1);
  EXPECT_GE(starters[static_cast<int>(CardCategory::King)], 1);
  Engine::Config::Clear();
}

}  // namespace
