/*
 * Checks how a player's card collection is filled from the catalogue, restored from the profile,
 * changed and saved. The profile manager has to exist before the collection is created, since the
 * collection reads its stored text from the profile; without one it works in memory and saves
 * nothing. A memory store stands under the profile and counts saves, which lets the tests check
 * that a group of changes is written once and a refused change not at all.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/meta/card_test_catalogue.h"
#include "game/meta/card_upgrade_service.h"
#include "game/meta/player_card_collection.h"
#include "game/player/player_profile_manager.h"

using namespace Project::Meta;
using Project::Player::PlayerProfileManager;
using CardTestCatalogue::Card;

namespace {

class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    store = &Engine::Store::UseMemory();
    CardUpgradeService::Reset();
  }
  void TearDown() override {
    // The world goes before the configuration because the collection was handed a pointer to a
    // catalogue that Config holds.
    Engine::World::Reset();
    Engine::Config::Clear();
  }

  PlayerCardCollection* Create(const CardMetaConfig* catalogue, bool logs = false) {
    // The object is created inactive so that the log flag is set before activation starts the
    // component; otherwise the lines written while it fills itself would miss the flag.
    auto* go = Engine::World::Current().CreateGameObject("[PlayerCardCollection]", nullptr, false);
    auto* c = go->AddComponent<PlayerCardCollection>(catalogue);
    c->_enableDebugLogs = logs;
    go->SetActive(true);
    return c;
  }
  std::string StoredCollection() {
    // A profile without a stored collection reads as an empty string here.
    return PlayerProfileManager::Instance()->Profile().GetExtensionText(PlayerCardCollection::COLLECTION_KEY).value_or("");
  }
  // A new run on what was saved: every object goes, the store is reopened.
  void Restart() {
    // The configuration stays loaded across the restart, so a test that wants a different
    // catalogue afterwards must load it itself.
    store->SimulateCrash();
    Engine::World::Reset();
  }

  Engine::MemoryKeyValueStore* store = nullptr;
};

TEST_F(CollectionTest, FirstRunOwnsEveryCatalogueCardWithStartersUnlockedAndSavesOnce) {
  auto* catalogue = CardTestCatalogue::Load({{"A", "Attack", "Common", true}, {"B"}, {"C", "Defense", "Common", true},
                                             {"D", "King"}, {"E"}});
  ASSERT_NE(catalogue, nullptr);
  PlayerProfileManager::Instance();
  Engine::LogCapture cap;
  auto* collection = Create(catalogue, true);
  EXPECT_EQ(collection->GetAllInstances().size(), 5u);
  EXPECT_EQ(collection->GetUnlockedInstances().size(), 2u);
  // Five cards were added with one save, and creating the profile manager made none of its own.
  EXPECT_EQ(store->SaveCount(), 1);
  EXPECT_EQ(cap.Count("[PlayerCardCollection] Auto-added card: "), 5);
  EXPECT_TRUE(cap.Contains("Auto-added card: A (unlocked=True)"));
  EXPECT_TRUE(cap.Contains("[PlayerCardCollection] PlayerCardCollection initialized with 5 card(s)"));
  // The exact text pins key names, field order and card order, so renaming a stored field fails
  // here.
  EXPECT_EQ(StoredCollection(),
            R"({"Cards":[{"_cardId":"A","_level":1,"_isUnlocked":true},{"_cardId":"B","_level":1,"_isUnlocked":false},)"
            R"({"_cardId":"C","_level":1,"_isUnlocked":true},{"_cardId":"D","_level":1,"_isUnlocked":false},)"
            R"({"_cardId":"E","_level":1,"_isUnlocked":false}]})");
  EXPECT_EQ(collection->GetInstancesForDeckType(DeckType::Defense).size(), 1u);
  // D is locked and still returned: the deck type filters by category, not by whether the card is
  // unlocked. The same holds for B and E in the attack count of 3.
  EXPECT_EQ(collection->GetInstancesForDeckType(DeckType::King)[0]->CardId(), "D");
  EXPECT_EQ(collection->GetInstancesForDeckType(DeckType::Attack).size(), 3u);
}

TEST_F(CollectionTest, ACardAddedToTheCatalogueLaterJoinsAndExistingCopiesKeepTheirLevels) {
  PlayerProfileManager::Instance();
  auto* collection = Create(CardTestCatalogue::Load({{"A", "Attack", "Common", true}}));
  collection->GetCardInstance("A")->SetLevel(4);
  // The level is changed on the instance, so the collection is saved explicitly before the
  // restart.
  collection->SaveCollection();
  Restart();

  auto* catalogue = CardTestCatalogue::Load({{"A", "Attack", "Common", true}, {"N"}, {"S", "Attack", "Common", true}});
  PlayerProfileManager::Instance();
  // Counted after the profile manager is back and before the collection is created, so the
  // difference covers only what the collection saves. N and S join together in a single save.
  const int saves = store->SaveCount();
  collection = Create(catalogue);
  EXPECT_EQ(store->SaveCount(), saves + 1);
  EXPECT_EQ(collection->GetCardInstance("A")->Level(), 4);
  EXPECT_TRUE(collection->GetCardInstance("N")->IsLocked());
  EXPECT_TRUE(collection->GetCardInstance("S")->IsUnlocked());
  EXPECT_EQ(collection->GetCardInstance("S")->Level(), 1);
}

TEST_F(CollectionTest, StoredCopiesAreTakenInOrderWithInvariantsAndUnknownIdsKept) {
  auto* profiles = PlayerProfileManager::Instance();
  // Four stored entries give two cards: the entry with an empty id is dropped and the two Old
  // entries merge. Old is not in the catalogue but keeps its place, and A lacks its unlocked flag.
  profiles->Profile().SetExtensionText(
      "CardCollection",
      R"({"Cards":[{"_cardId":"Old","_level":3,"_isUnlocked":true},{"_cardId":"A","_level":0},)"
      R"({"_cardId":"","_level":9},{"_cardId":"Old","_level":7,"_isUnlocked":false}]})");
  auto* collection = Create(CardTestCatalogue::Load({{"A"}}));
  auto all = collection->GetAllInstances();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->CardId(), "Old");
  EXPECT_EQ(all[0]->Level(), 7);  // the later copy replaces the earlier one in place
  EXPECT_EQ(all[1]->CardId(), "A");
  EXPECT_EQ(all[1]->Level(), 1);  // a damaged level is lifted to 1
  collection->SaveCollection();
  // The unknown card is also written back, so a card that leaves the catalogue is not lost from
  // the player's profile at the next save.
  EXPECT_NE(StoredCollection().find("\"Old\""), std::string::npos);
}

TEST_F(CollectionTest, AnUnreadableStoredCollectionIsKeptAsideBeforeItIsRebuilt) {
  auto* profiles = PlayerProfileManager::Instance();
  // The text breaks off inside a value, so it cannot be parsed.
  profiles->Profile().SetExtensionText("CardCollection", "{\"Cards\": [tr");
  auto* collection = Create(CardTestCatalogue::Load({{"A", "Attack", "Common", true}}));
  EXPECT_EQ(collection->GetAllInstances().size(), 1u);
  EXPECT_EQ(profiles->Profile().GetExtensionText(PlayerCardCollection::UNREADABLE_COLLECTION_KEY).value_or(""),
            "{\"Cards\": [tr");
  // Nothing is saved explicitly in this test, so finding the copy after the restart shows that
  // creating the collection had already stored it.
  Restart();
  PlayerProfileManager::Instance();
  EXPECT_TRUE(PlayerProfileManager::Instance()->Profile().HasExtension(PlayerCardCollection::UNREADABLE_COLLECTION_KEY));
}

TEST_F(CollectionTest, AddAndUnlockRefuseWhatIsAlreadyThere) {
  PlayerProfileManager::Instance();
  auto* collection = Create(CardTestCatalogue::Load({{"A"}, {"B", "Attack", "Common", true}}));
  int changes = 0;
  collection->OnCollectionChanged.Add([&] { ++changes; });
  // Creation has already saved, so the count is taken here and the later checks measure the calls
  // below.
  const int saves = store->SaveCount();

  // Adding an owned card is refused outright; the unlocked argument does not unlock the copy
  // already there.
  EXPECT_FALSE(collection->AddCard("A", true));
  EXPECT_TRUE(collection->GetCardInstance("A")->IsLocked());
  EXPECT_FALSE(collection->UnlockCard("B"));
  EXPECT_FALSE(collection->UnlockCard("Nope"));
  EXPECT_EQ(store->SaveCount(), saves);
  EXPECT_EQ(changes, 0);

  int unlocked = 0;
  collection->GetCardInstance("A")->OnUnlocked.Add([&](CardInstance&) { ++unlocked; });
  EXPECT_TRUE(collection->UnlockCard("A"));
  // X is not in the catalogue and is accepted all the same, with its level of -4 lifted to 1.
  EXPECT_TRUE(collection->AddCard("X", false, -4));
  EXPECT_EQ(collection->GetCardInstance("X")->Level(), 1);
  EXPECT_EQ(unlocked, 1);
  // Each of the two successful calls raises one change event and makes one save.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(store->SaveCount(), saves + 2);
}

TEST_F(CollectionTest, WithoutAProfileTheCollectionHoldsTheCatalogueAndSavesNothing) {
  // No profile manager is created first, and the check below shows that the collection does not
  // create one itself.
  auto* collection = Create(CardTestCatalogue::Load({{"A", "Attack", "Common", true}, {"B"}}));
  EXPECT_EQ(collection->GetAllInstances().size(), 2u);
  EXPECT_FALSE(PlayerProfileManager::HasInstance());
  EXPECT_EQ(store->SaveCount(), 0);
}

TEST_F(CollectionTest, ASecondCollectionRemovesItself) {
  auto* first = Create(CardTestCatalogue::Load({{"A"}}));
  auto* second = Create(first->GetCardMetaConfig());
  // The duplicate is marked but not yet destroyed, as no frame has run, so its pointer can still
  // be read here.
  EXPECT_TRUE(second->GetGameObject().IsMarkedForDestruction());
  EXPECT_EQ(PlayerCardCollection::Instance(), first);
  EXPECT_TRUE(first->GetGameObject().IsPersistent());
}

}  // namespace
