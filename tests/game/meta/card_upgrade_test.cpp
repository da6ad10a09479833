/*
 * Drives single card upgrades through the static CardUpgradeService and checks balances, levels,
 * events and stored data afterwards. The fixture builds a fresh world over an in-memory store,
 * loads a small catalogue, creates the profile and the card collection, then adds the initializer
 * that wires the service to the profile's currencies. The tests pick a card by id, set the
 * balances and read back the result. The service keeps its delegates and event outside the world,
 * so they are reset separately before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/meta/card_test_catalogue.h"
#include "game/meta/card_upgrade_service.h"
#include "game/meta/card_upgrade_service_initializer.h"
#include "game/meta/player_card_collection.h"
#include "game/player/player_profile_manager.h"

using namespace Project::Meta;
using Project::Player::PlayerProfileManager;
using CardTestCatalogue::Card;

namespace {

// Coins come before gems, so a gem failure can happen after 500 coins have been taken. The refund
// test depends on this order.
const char* COINS_AND_GEMS = R"([{"CurrencyKey": "Coins", "BaseCost": 500, "Formula": "Linear"},
                                 {"CurrencyKey": "Gems", "BaseCost": 10, "Formula": "Linear"}])";
// The zero gem price keeps a second currency in the list without charging for it.
const char* GEMS_FREE = R"([{"CurrencyKey": "Coins", "BaseCost": 100, "Formula": "Linear"},
                            {"CurrencyKey": "Gems", "BaseCost": 0, "Formula": "Linear"}])";
const char* UNKNOWN_CURRENCY = R"([{"CurrencyKey": "Tokens", "BaseCost": 3, "Formula": "Linear"}])";

class UpgradeTest : public ::testing::Test {
 protected:
  // The order matters: the collection takes the catalogue pointer, so the catalogue must be loaded
  // first, and the service is reset before the initializer wires it, since a later reset would
  // drop the delegates again.
  void SetUp() override {
    Engine::World::Reset();
    store = &Engine::Store::UseMemory();
    CardUpgradeService::Reset();
    catalogue = CardTestCatalogue::Load({{"Soldier", "Attack", "Common", true},
                                         {"Knight", "Attack", "Rare", true, COINS_AND_GEMS},
                                         {"Locked", "Attack", "Common", false},
                                         {"Freebie", "Attack", "Common", true, GEMS_FREE},
                                         {"Odd", "Attack", "Common", true, UNKNOWN_CURRENCY}});
    ASSERT_NE(catalogue, nullptr);
    profiles = PlayerProfileManager::Instance();
    Engine::CreateGameObject("[PlayerCardCollection]")->AddComponent<PlayerCardCollection>(catalogue);
    collection = PlayerCardCollection::Instance();
    Engine::CreateGameObject("Economy")->AddComponent<CardUpgradeServiceInitializer>();
  }
  // The service delegates, the world and the loaded config all outlive a fixture object, so each
  // is cleared here to keep one test from leaking into the next.
  void TearDown() override {
    CardUpgradeService::Reset();
    Engine::World::Reset();
    Engine::Config::Clear();
  }

  UpgradeResult Upgrade(const char* id) {
    return CardUpgradeService::TryUpgrade(catalogue->GetCardById(id), collection->GetCardInstance(id));
  }
  // Sets absolute balances rather than adding, so calling it again in a loop starts each case from
  // known amounts.
  void Fund(int coins, int gems) {
    profiles->SetCoins(coins);
    profiles->SetGems(gems);
  }

  // Borrowed from the engine's store, not owned. The other pointers are borrowed too, and those to
  // components are stale once the world is reset.
  Engine::MemoryKeyValueStore* store = nullptr;
  const CardMetaConfig* catalogue = nullptr;
  PlayerProfileManager* profiles = nullptr;
  PlayerCardCollection* collection = nullptr;
};

TEST_F(UpgradeTest, AnUpgradeSpendsTheCostRaisesTheLevelAndSavesBothTogether) {
  Fund(1000, 0);
  int upgraded = 0, changed = 0;
  // The handler already sees level 2, so listeners run after the level is raised. The counter
  // proves that it ran at all, because expectations inside an uncalled handler would pass
  // silently.
  CardUpgradeService::OnCardUpgraded().Add([&](const CardData& d, CardInstance& i) {
    EXPECT_EQ(d.CardId(), "Soldier");
    EXPECT_EQ(i.Level(), 2);
    ++upgraded;
  });
  collection->OnCollectionChanged.Add([&] { ++changed; });
  UpgradeResult r = Upgrade("Soldier");
  EXPECT_TRUE(r.Success);
  EXPECT_EQ(r.FailReason, "");
  EXPECT_FALSE(r.CurrencyDeficits);
  EXPECT_EQ(profiles->Coins(), 900);
  EXPECT_EQ(upgraded, 1);
  EXPECT_EQ(changed, 1);

  // What reached the disk holds the spend and the new level together.
  store->SimulateCrash();
  Engine::World::Reset();
  // The old profile object went with the world, so this one is built from the store. 900 is 1000
  // less the 100 coins of the first upgrade.
  auto* reloaded = PlayerProfileManager::Instance();
  EXPECT_EQ(reloaded->Coins(), 900);
  EXPECT_NE(reloaded->Profile().GetExtensionText("CardCollection")->find(R"({"_cardId":"Soldier","_level":2)"),
            std::string::npos);
}

TEST_F(UpgradeTest, RefusalsChargeNothing) {
  struct Case {
    const char* Card;
    int Coins, Gems;
    const char* Reason;
  };
  // The locked card has ample funds, so only the lock can refuse it. Knight costs 500 coins and 10
  // gems: 600 coins are enough, but 5 gems are not. Odd asks for a currency that no balance here
  // can cover.
  const Case cases[] = {
      {"Locked", 5000, 50, "Card is locked"},
      {"Knight", 600, 5, "Insufficient currency"},
      {"Odd", 5000, 50, "Insufficient currency"},
  };
  for (const Case& c : cases) {
    Fund(c.Coins, c.Gems);
    const int level = collection->GetCardInstance(c.Card)->Level();
    UpgradeResult r = Upgrade(c.Card);
    EXPECT_FALSE(r.Success) << c.Card;
    EXPECT_EQ(r.FailReason, c.Reason) << c.Card;
    EXPECT_EQ(profiles->Coins(), c.Coins) << c.Card;
    EXPECT_EQ(profiles->Gems(), c.Gems) << c.Card;
    EXPECT_EQ(collection->GetCardInstance(c.Card)->Level(), level) << c.Card;
  }
  EXPECT_EQ(CardUpgradeService::TryUpgrade(nullptr, nullptr).FailReason, "Null card data or instance");
}

TEST_F(UpgradeTest, LackingGemsReportsTheFullGemPriceAndLeavesCoinsUntouched) {
  Fund(600, 5);
  UpgradeResult r = Upgrade("Knight");
  ASSERT_TRUE(r.CurrencyDeficits);
  // The map holds the whole price of 10, not the 5 gems still missing, and leaves out coins
  // because 600 covers 500.
  EXPECT_EQ(*r.CurrencyDeficits, (std::map<std::string, int>{{"Gems", 10}}));
  EXPECT_EQ(profiles->Coins(), 600);
}

TEST_F(UpgradeTest, UnknownCurrencyWarnsOnEachTest) {
  Engine::LogCapture cap;
  Upgrade("Odd");
  EXPECT_TRUE(cap.Contains("[CardUpgradeServiceInitializer] Unknown currency key: Tokens"));
}

TEST_F(UpgradeTest, TheLastLevelCanBeReachedOnceOnly) {
  Fund(100000, 0);
  // Level 19 is one step below the limit, and the funds are far above the cost, so the second
  // refusal can come only from the level.
  collection->GetCardInstance("Soldier")->SetLevel(19);
  EXPECT_TRUE(Upgrade("Soldier").Success);
  EXPECT_EQ(collection->GetCardInstance("Soldier")->Level(), 20);
  const int coins = profiles->Coins();
  EXPECT_EQ(Upgrade("Soldier").FailReason, "Already at max level");
  EXPECT_EQ(profiles->Coins(), coins);
  EXPECT_TRUE(CardUpgradeService::GetUpgradeCostPreview(catalogue->GetCardById("Soldier"),
                                                        collection->GetCardInstance("Soldier"))
                  .empty());
}

TEST_F(UpgradeTest, AFreeCurrencyEntryIsNeitherCheckedNorSpent) {
  Fund(100, 0);
  EXPECT_TRUE(Upgrade("Freebie").Success);
  EXPECT_EQ(profiles->Coins(), 0);
  EXPECT_EQ(profiles->Gems(), 0);
  auto preview = CardUpgradeService::GetUpgradeCostPreview(catalogue->GetCardById("Freebie"),
                                                           collection->GetCardInstance("Freebie"));
  // The free entry stays in the preview with the value 0. The coin price is still 100 at level 2,
  // the same as was paid at level 1.
  EXPECT_EQ(preview, (std::map<std::string, int>{{"Coins", 100}, {"Gems", 0}}));
}

TEST_F(UpgradeTest, ASpendRefusedAfterTheCheckRefundsWhatWasTakenAndSavesNothing) {
  Fund(1000, 20);
  // A copy is needed because the next statement overwrites the static delegate. Calling the static
  // from inside the lambda would make it call itself.
  auto realSpend = CardUpgradeService::SpendCurrency;
  CardUpgradeService::SpendCurrency = [realSpend](const std::string& key, int amount) {
    return key == "Gems" ? false : realSpend(key, amount);
  };
  // Taken after funding, so whatever setting the balances may write is not mistaken for a save by
  // the failed upgrade.
  const auto savedBefore = store->Medium()->Saved;
  Engine::LogCapture cap;
  UpgradeResult r = Upgrade("Knight");
  EXPECT_EQ(r.FailReason, "Currency spend failed unexpectedly");
  EXPECT_TRUE(cap.Contains(
      "[CardUpgradeService] SpendCurrency failed for Gems after CanAfford passed. Economy state inconsistency."));
  EXPECT_EQ(profiles->Coins(), 1000);
  EXPECT_EQ(profiles->Gems(), 20);
  EXPECT_EQ(collection->GetCardInstance("Knight")->Level(), 1);
  EXPECT_EQ(store->Medium()->Saved, savedBefore);
}

TEST_F(UpgradeTest, AnUnwiredServiceRefusesWithAnError) {
  // Undoes the wiring done in SetUp, leaving both delegates unset. The refusal then names the
  // missing setup instead of a lack of money.
  CardUpgradeService::Reset();
  Fund(1000, 0);
  Engine::LogCapture cap;
  EXPECT_EQ(Upgrade("Soldier").FailReason, "Economy system not initialized");
  EXPECT_TRUE(cap.Contains("[CardUpgradeService] CanAfford/SpendCurrency delegates not set. Wire them up before "
                           "calling TryUpgrade."));
  EXPECT_EQ(profiles->Coins(), 1000);
  // Wiring by direct call is enough to recover, with no second initializer component.
  WireCardUpgradeService();
  EXPECT_TRUE(Upgrade("Soldier").Success);
}

TEST_F(UpgradeTest, WithoutAProfileNothingIsAffordable) {
  Engine::Destroy(&profiles->GetGameObject());
  // Destruction is deferred until this flush, so without it the profile could still answer. The
  // profiles pointer must not be used after this.
  Engine::World::Current().FlushDestroyed();
  EXPECT_EQ(Upgrade("Soldier").FailReason, "Insufficient currency");
}

}  // namespace
