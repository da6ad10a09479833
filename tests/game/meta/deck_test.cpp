/*
 * Checks decks at three levels: the unlock table and a single deck on their own, the manager that
 * loads, changes and saves three decks through the player's profile, and the shipped default data.
 * The manager tests share a fixture with an in-memory store and start a manager by stepping a
 * headless frame loop. A profile must exist before the manager starts, otherwise its decks stay
 * unsaved defaults. Restarts rebuild the world from what was saved, so they show what is really
 * kept.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/meta/card_test_catalogue.h"
#include "game/meta/deck_slot_config.h"
#include "game/meta/player_deck.h"
#include "game/meta/player_deck_manager.h"
#include "game/player/player_profile_manager.h"

using namespace Project::Meta;
using Project::Player::PlayerProfileManager;
using CardTestCatalogue::Card;

namespace {

// Gives one entry for each slot, with an empty string for an empty one, so comparisons check
// positions as well as cards.
std::vector<std::string> Ids(const PlayerDeck& deck) {
  std::vector<std::string> ids;
  for (const DeckSlot& slot : deck.Slots()) ids.push_back(slot.CardId());
  return ids;
}

std::vector<bool> Locks(const PlayerDeck& deck) {
  std::vector<bool> locks;
  for (const DeckSlot& slot : deck.Slots()) locks.push_back(slot.IsLocked());
  return locks;
}

TEST(DeckSlotConfigTest, SlotsOfTheLargeDecksOpenWithThePlayersLevel) {
  const DeckSlotConfig config;  // 0, 0, 0, 0, 3, 5, 8, 10
  struct Case {
    int Level;
    int OpenSlots;
  };
  // The levels lie on and around each threshold. At level 4, for example, the slot for 3 is open
  // and the one for 5 is not, which gives 5 open slots.
  for (Case c : {Case{0, 4}, Case{1, 4}, Case{2, 4}, Case{3, 5}, Case{4, 5}, Case{5, 6}, Case{7, 6}, Case{8, 7},
                 Case{9, 7}, Case{10, 8}, Case{99, 8}}) {
    SCOPED_TRACE("level " + std::to_string(c.Level));
    PlayerDeck built(DeckType::Defense, config, c.Level);
    EXPECT_EQ(built.TotalSlots(), 8);
    EXPECT_EQ(built.UnlockedSlotCount(), c.OpenSlots);
    // Open slots form an unbroken run from the left, because the required levels never fall from
    // one slot to the next.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(built.GetSlot(i)->IsLocked(), i >= c.OpenSlots) << "slot " << i;

    // A deck built at level 1 that later reaches the level opens the same slots.
    PlayerDeck grown(DeckType::Attack, config, 1);
    // The return value counts only slots that opened in this call. A deck built at level 1 starts
    // with 4, so reaching level 5 gives 6 - 4 = 2.
    EXPECT_EQ(grown.RefreshLockStates(c.Level), std::max(0, c.OpenSlots - 4));
    EXPECT_EQ(Locks(grown), Locks(built));
  }
  // The king deck does not follow the eight-slot table: it has a single slot, open even at level
  // 0.
  PlayerDeck king(DeckType::King, config, 0);
  EXPECT_EQ(king.TotalSlots(), 1);
  EXPECT_EQ(king.UnlockedSlotCount(), 1);
  // An index outside the table needs the largest possible level, so an ordinary level comparison
  // keeps it locked without a special case.
  EXPECT_EQ(config.GetRequiredLevel(-1), INT_MAX);
  EXPECT_EQ(config.GetRequiredLevel(8), INT_MAX);
  EXPECT_FALSE(config.IsSlotUnlockedAtLevel(8, 1000));
}

TEST(PlayerDeckTest, ACardMovesBetweenSlotsAndLockedOrInvalidSlotsRefuse) {
  // At level 1 only slots 0 to 3 are open, which makes slot 5 a valid index that still refuses a
  // card.
  PlayerDeck deck(DeckType::Attack, DeckSlotConfig{}, 1);
  std::vector<int> changed;
  deck.OnSlotChanged.Add([&](PlayerDeck&, int index) { changed.push_back(index); });

  ASSERT_TRUE(deck.AssignCard(1, "Soldier"));
  // Drops the event of the first assignment, so that only those of the move are compared.
  changed.clear();
  ASSERT_TRUE(deck.AssignCard(3, "Soldier"));
  EXPECT_TRUE(deck.GetSlot(1)->IsEmpty());
  EXPECT_EQ(deck.GetSlot(3)->CardId(), "Soldier");
  // A move reports the emptied slot before the filled one. A card thus never sits in two slots of
  // a deck, and listeners hear about both.
  EXPECT_EQ(changed, (std::vector<int>{1, 3}));

  // Replacing a card pushes the old one out of the deck.
  ASSERT_TRUE(deck.AssignCard(3, "Archer"));
  EXPECT_FALSE(deck.ContainsCard("Soldier"));
  EXPECT_EQ(deck.GetSlotIndexOfCard("Archer"), 3);

  changed.clear();
  EXPECT_FALSE(deck.AssignCard(5, "Knight"));  // locked until level 5
  // Valid indexes run from 0 to 7, so 8 is the first one past the end. Refused calls return false
  // or no value and raise no event, as the empty list below confirms.
  EXPECT_FALSE(deck.AssignCard(8, "Knight"));
  EXPECT_FALSE(deck.AssignCard(-1, "Knight"));
  EXPECT_FALSE(deck.AssignCard(0, ""));
  EXPECT_FALSE(deck.RemoveCard(0).has_value());
  EXPECT_FALSE(deck.RemoveCard(12).has_value());
  EXPECT_EQ(deck.GetSlot(8), nullptr);
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(deck.FilledSlotCount(), 1);

  // Locking empties the slot first; unlocking by hand ignores the level.
  int lockChanges = 0;
  deck.GetSlot(3)->OnLockChanged.Add([&](DeckSlot&) { ++lockChanges; });
  // Only real changes count: this lock and the first unlock give the two events, while the
  // repeated calls return false and stay silent.
  EXPECT_TRUE(deck.GetSlot(3)->Lock());
  EXPECT_TRUE(deck.GetSlot(3)->IsEmpty());
  EXPECT_FALSE(deck.GetSlot(3)->Lock());
  EXPECT_TRUE(deck.UnlockSlot(3));
  EXPECT_FALSE(deck.UnlockSlot(3));
  EXPECT_EQ(lockChanges, 2);
}

TEST(PlayerDeckTest, BattleDrawsAreAllCardsInOrderUpToThreeElseThreeDistinctAtRandom) {
  // Built with a slot count instead of a level table, this deck has all its slots open, so slot 6
  // accepts a card.
  PlayerDeck small(DeckType::Attack, 8);
  // The later slot is filled first, so the expected result A, B shows that cards come in slot
  // order and not in the order they were assigned.
  small.AssignCard(6, "B");
  small.AssignCard(2, "A");
  EXPECT_EQ(small.PickRandomForBattle(), (std::vector<std::string>{"A", "B"}));

  PlayerDeck full(DeckType::Attack, 8);
  for (int i = 0; i < 8; ++i) full.AssignCard(i, std::string("C") + std::to_string(i));
  std::set<std::string> seen;
  // Fixed seeds make the outcome repeatable. Each draw must hold three different cards, and over
  // all 40 draws each of the eight has to turn up at least once.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Engine::Random::Seed(seed);
    std::vector<std::string> drawn = full.PickRandomForBattle();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u);
    seen.insert(drawn.begin(), drawn.end());
  }
  EXPECT_EQ(seen.size(), 8u);  // every card can be drawn
}

TEST(PlayerDeckTest, StoredFormKeepsItsOwnSlotsAndReadsMissingOrNullIdsAsEmpty) {
  // Level 3 opens slot 4 but not slot 5, so the text contains an open slot with a card as well as
  // a locked empty one that requires level 5.
  PlayerDeck deck(DeckType::Defense, DeckSlotConfig{}, 3);
  deck.AssignCard(0, "Wall");
  std::string text = Engine::Json::Serialize(deck, false);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // fixes the field names and their order in saved data.
  EXPECT_EQ(text.rfind(R"({"_deckType":1,"_slots":[{"_cardId":"Wall","_isLocked":false,"_requiredPlayerLevel":0},)", 0),
            0u);
  EXPECT_NE(text.find(R"({"_cardId":"","_isLocked":true,"_requiredPlayerLevel":5})"), std::string::npos);

  // The three slots carry a null id, no id, and an id without the lock fields. All must load, and
  // the deck keeps the stored three slots instead of growing to eight.
  auto read = Engine::Json::Deserialize<PlayerDeck>(
      R"({"_deckType":1,"_slots":[{"_cardId":null,"_isLocked":false,"_requiredPlayerLevel":0},)"
      R"({"_isLocked":true,"_requiredPlayerLevel":20},{"_cardId":"Mine"}]})");
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.Value.DeckType(), DeckType::Defense);
  EXPECT_EQ(read.Value.TotalSlots(), 3);
  EXPECT_TRUE(read.Value.GetSlot(0)->IsEmpty());
  EXPECT_TRUE(read.Value.GetSlot(1)->IsEmpty());
  EXPECT_EQ(read.Value.GetSlot(1)->RequiredPlayerLevel(), 20);
  // Empty slots are left out here, unlike in the slot list itself.
  EXPECT_EQ(read.Value.GetAllCardIds(), (std::vector<std::string>{"Mine"}));
}

class DeckManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World::Reset();
    store = &Engine::Store::UseMemory();
    // Some default ids set below, such as Tower and Spikes, are deliberately not in this
    // catalogue. Decks hold ids only, and the catalogue matters when a card's data is asked for.
    catalogue = CardTestCatalogue::Load({{"Soldier"}, {"Archer"}, {"Knight"}, {"Wall", "Defense"},
                                         {"Mine", "Defense"}, {"King", "King"}});
    ASSERT_NE(catalogue, nullptr);
    // The blank entry is skipped without leaving a gap, so Archer lands in slot 1.
    config._defaultAttackCardIds = {"Soldier", "", "Archer"};
    // Five cards for the four slots open at level 1, so the last one has to be dropped. The king
    // list likewise has one card too many for its single slot.
    config._defaultDefenseCardIds = {"Wall", "Mine", "Tower", "Spikes", "Extra"};
    config._defaultKingCardIds = {"King", "Second"};
  }
  // The world goes first, while the slot configuration that managers point to is still a living
  // member of the fixture.
  void TearDown() override {
    Engine::World::Reset();
    Engine::Config::Clear();
  }

  /// A manager that has started (it loads its decks at start).
  PlayerDeckManager* Create(const DeckSlotConfig* slotConfig, bool logs = true) {
    // Created inactive, so the log switch can be set before the manager wakes. Activating it and
    // stepping one frame then runs its start, which loads the decks.
    auto* go = Engine::World::Current().CreateGameObject("[PlayerDeckManager]", nullptr, false);
    auto* manager = go->AddComponent<PlayerDeckManager>(catalogue, slotConfig);
    manager->_enableDebugLogs = logs;
    go->SetActive(true);
    driver.StepFrames(1);
    return manager;
  }
  // A new run on what was saved: every object goes, the store is reopened.
  void Restart() {
    // Discards whatever was not saved. Pointers to managers from before this call are stale and
    // must be fetched again.
    store->SimulateCrash();
    Engine::World::Reset();
  }
  // Returns an empty string when nothing is stored under the key. It creates the profile manager
  // if there is none, so it does not suit tests that need the profile to be absent.
  std::string Stored(const char* key) {
    return PlayerProfileManager::Instance()->Profile().GetExtensionText(key).value_or("");
  }

  Engine::MemoryKeyValueStore* store = nullptr;
  const CardMetaConfig* catalogue = nullptr;
  // Handed to managers by address, not copied by the fixture, so it has to outlive them.
  DeckSlotConfig config;
  Engine::HeadlessDriver driver{1 / 60.f};
};

TEST_F(DeckManagerTest, ANewPlayersDecksGetTheDefaultCardsInTheirOpenSlotsAndAreSavedOnFirstChange) {
  PlayerProfileManager::Instance();
  // Read after the profile has been created, so that any save made by its creation is not counted
  // against the decks.
  const int saves = store->SaveCount();
  Engine::LogCapture cap;
  int loaded = 0;
  // The object is set up by hand instead of through Create, because the listener has to be
  // attached before the first frame loads the decks. The second frame shows that loading happens
  // only once.
  auto* go = Engine::World::Current().CreateGameObject("[PlayerDeckManager]");
  auto* manager = go->AddComponent<PlayerDeckManager>(catalogue, &config);
  manager->OnDecksLoaded.Add([&] { ++loaded; });
  driver.StepFrames(2);

  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] LoadDecks called. ProfileManager.HasInstance=True"));
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] Loaded - Attack:null, Defense:null, King:null"));
  EXPECT_EQ(Locks(*manager->AttackDeck()), (std::vector<bool>{false, false, false, false, true, true, true, true}));
  EXPECT_EQ(Ids(*manager->AttackDeck()), (std::vector<std::string>{"Soldier", "Archer", "", "", "", "", "", ""}));
  // Defaults beyond the open slots are dropped.
  EXPECT_EQ(Ids(*manager->DefenseDeck()), (std::vector<std::string>{"Wall", "Mine", "Tower", "Spikes", "", "", "", ""}));
  EXPECT_EQ(Ids(*manager->KingDeck()), (std::vector<std::string>{"King"}));
  // A deck type outside the known values falls back to the attack deck instead of returning null.
  EXPECT_EQ(manager->GetDeck(static_cast<DeckType>(7)), manager->AttackDeck());
  // Nothing is written until a change that saves.
  EXPECT_EQ(store->SaveCount(), saves);
  EXPECT_EQ(Stored(PlayerDeckManager::ATTACK_DECK_KEY), "");

  std::vector<std::pair<DeckType, int>> changes;
  manager->OnDeckSlotChanged.Add([&](DeckType t, int i) { changes.emplace_back(t, i); });
  ASSERT_TRUE(manager->AssignCard(DeckType::Attack, 3, "Knight"));
  EXPECT_EQ(store->SaveCount(), saves + 1);
  EXPECT_EQ(changes, (std::vector<std::pair<DeckType, int>>{{DeckType::Attack, 3}}));
  // Only the attack deck was changed, yet the defense deck is stored as well: one change writes
  // all the decks, including defaults not saved until then.
  EXPECT_NE(Stored(PlayerDeckManager::DEFENSE_DECK_KEY).find("\"Spikes\""), std::string::npos);
  EXPECT_EQ(manager->RemoveCard(DeckType::Attack, 0), std::optional<std::string>("Soldier"));
  EXPECT_EQ(store->SaveCount(), saves + 2);
  // Removing from an empty slot changes nothing, so it must not cost a save either.
  EXPECT_FALSE(manager->RemoveCard(DeckType::Attack, 0).has_value());
  EXPECT_EQ(store->SaveCount(), saves + 2);

  // The next run reads the stored decks and never refills them.
  Restart();
  // The profile has to be there before the manager starts, or the decks would be built as defaults
  // instead of being read.
  PlayerProfileManager::Instance();
  manager = Create(&config);
  // Slot 0 stays empty although Soldier is its default. A stored deck with gaps is the player's
  // choice, not a new deck to be filled.
  EXPECT_EQ(Ids(*manager->AttackDeck()), (std::vector<std::string>{"", "Archer", "", "Knight", "", "", "", ""}));
  EXPECT_TRUE(manager->IsCardEquipped("Spikes"));
  EXPECT_TRUE(manager->IsCardInDeck(DeckType::King, "King"));
  EXPECT_FALSE(manager->IsCardInDeck(DeckType::Attack, "King"));
  EXPECT_EQ(manager->GetCardDataForSlot(DeckType::Attack, 3), catalogue->GetCardById("Knight"));
  EXPECT_EQ(manager->GetCardDataForSlot(DeckType::Attack, 0), nullptr);
  EXPECT_EQ(manager->GetCardDataForSlot(DeckType::Attack, 99), nullptr);
}

TEST_F(DeckManagerTest, ALevelUpOpensSlotsOfBothLargeDecksAndSavesOnce) {
  // Level 2 opens four slots, the same as level 1, so the jump to 5 passes the thresholds 3 and 5
  // at once.
  PlayerProfileManager::Instance()->SetLevel(2);
  auto* manager = Create(&config);
  std::vector<std::pair<DeckType, int>> changes;
  int unlockedEvents = 0;
  manager->OnDeckSlotChanged.Add([&](DeckType t, int i) { changes.emplace_back(t, i); });
  manager->OnSlotUnlocked.Add([&](DeckType, int) { ++unlockedEvents; });
  const int saves = store->SaveCount();
  Engine::LogCapture cap;

  // With false the level change itself does not save, as the step to level 6 below shows. The
  // single save counted here is therefore the one for the decks.
  PlayerProfileManager::Instance()->SetLevel(5, false);
  EXPECT_EQ(store->SaveCount(), saves + 1);
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] Player leveled to 5 — unlocked 2 attack, 2 defense, 0 king slot(s)"));
  // The attack deck is handled before the defense deck, each from the lower slot up. Slot 4 needs
  // level 3 and slot 5 needs level 5.
  EXPECT_EQ(changes, (std::vector<std::pair<DeckType, int>>{
                         {DeckType::Attack, 4}, {DeckType::Attack, 5}, {DeckType::Defense, 4}, {DeckType::Defense, 5}}));
  // Slots opened by level are announced as slot changes only. The unlock event is kept for opening
  // by hand, as checked further down.
  EXPECT_EQ(unlockedEvents, 0);
  EXPECT_EQ(manager->DefenseDeck()->UnlockedSlotCount(), 6);

  // A level that opens nothing saves nothing.
  PlayerProfileManager::Instance()->SetLevel(6, false);
  EXPECT_EQ(store->SaveCount(), saves + 1);

  // Opening by hand saves and is announced as an unlock.
  EXPECT_TRUE(manager->UnlockSlot(DeckType::Attack, 7));
  // The slot is already open, so the second call is refused and adds neither an event nor a save.
  EXPECT_FALSE(manager->UnlockSlot(DeckType::Attack, 7));
  EXPECT_EQ(unlockedEvents, 1);
  EXPECT_EQ(store->SaveCount(), saves + 2);
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] Unlocked Attack deck slot 7"));

  // A stopped manager no longer follows the level.
  manager->SetEnabled(false);
  PlayerProfileManager::Instance()->SetLevel(10, false);
  // Slot 6 needs level 8, so a manager still listening would have opened it at level 10.
  EXPECT_EQ(manager->AttackDeck()->GetSlot(6)->IsLocked(), true);
}

TEST_F(DeckManagerTest, WithoutASlotConfigurationNewDecksOpenEverySlotAndStayEmpty) {
  Engine::Config::Clear();  // no DeckSlotConfig record to fall back on
  PlayerProfileManager::Instance();
  // With neither a passed configuration nor a loaded record there are no required levels and no
  // default cards, hence eight open slots and none filled.
  auto* manager = Create(nullptr);
  EXPECT_EQ(manager->GetDeckSlotConfig(), nullptr);
  EXPECT_EQ(manager->AttackDeck()->UnlockedSlotCount(), 8);
  EXPECT_EQ(manager->DefenseDeck()->UnlockedSlotCount(), 8);
  EXPECT_EQ(manager->DefenseDeck()->FilledSlotCount(), 0);
  EXPECT_EQ(manager->KingDeck()->TotalSlots(), 1);
}

TEST_F(DeckManagerTest, WithoutAProfileTheDecksAreDefaultAndNothingIsSaved) {
  Engine::LogCapture cap;
  auto* manager = Create(&config);
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] LoadDecks called but PlayerProfileManager is NOT initialized! "
                           "Decks will be default."));
  EXPECT_EQ(manager->AttackDeck()->UnlockedSlotCount(), 4);  // level 1
  // Changes still work in memory without a profile; they are just not written anywhere.
  EXPECT_TRUE(manager->AssignCard(DeckType::Attack, 2, "Knight"));
  EXPECT_EQ(store->SaveCount(), 0);
  // The manager must not create the profile on its own. Asking for the instance anywhere in this
  // test would create it and defeat the check.
  EXPECT_FALSE(PlayerProfileManager::HasInstance());
}

TEST_F(DeckManagerTest, ACardTheCatalogueNoLongerHasIsDealtOneFewerWithAWarning) {
  auto* profiles = PlayerProfileManager::Instance();
  PlayerDeck stored(DeckType::Defense, 8);
  stored.AssignCard(0, "Wall");
  stored.AssignCard(1, "Removed");
  // Stored before the manager is created, because decks are read once at its start.
  profiles->SetExtension(PlayerDeckManager::DEFENSE_DECK_KEY, stored);
  auto* manager = Create(&config);
  Engine::LogCapture cap;
  // Two cards are within the limit of three, so both are drawn without chance and the unknown id
  // is certain to be looked up.
  std::vector<const CardData*> hand = manager->PickCardsForBattle(DeckType::Defense);
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_EQ(hand[0]->CardId(), "Wall");
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] Card ID 'Removed' not found in CardMetaConfig! Check your Defense "
                           "deck or clear save data."));
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] Picked 1 cards from Defense deck for battle"));
  EXPECT_TRUE(manager->IsCardInDeck(DeckType::Defense, "Removed"));  // it stays in the deck
}

TEST_F(DeckManagerTest, AnUnreadableStoredDeckIsReplacedByANewOneWithWarning) {
  // The text breaks off inside the slot list, so parsing fails. The manager warns and builds the
  // deck as for a new player, with the default king.
  PlayerProfileManager::Instance()->Profile().SetExtensionText(PlayerDeckManager::KING_DECK_KEY, "{\"_slots\": [");
  // Opened before the manager is created, because the warning is logged while it loads.
  Engine::LogCapture cap;
  auto* manager = Create(&config);
  EXPECT_EQ(Ids(*manager->KingDeck()), (std::vector<std::string>{"King"}));
  EXPECT_TRUE(cap.Contains("[PlayerDeckManager] Stored deck 'KingDeck' could not be read"));
}

TEST_F(DeckManagerTest, ASecondManagerDestroysItsOwnObject) {
  PlayerProfileManager::Instance();
  auto* first = Create(&config);
  auto* secondObject = Engine::World::Current().CreateGameObject("Second");
  secondObject->AddComponent<PlayerDeckManager>(catalogue, &config);
  // The duplicate gives way during this frame, and its whole object goes, not just the component.
  // The first manager stays the instance.
  driver.StepFrames(1);
  EXPECT_EQ(PlayerDeckManager::Instance(), first);
  EXPECT_EQ(Engine::World::Current().FindByName("Second"), nullptr);
}

// The shipped data: a new player's first hand is dealt from the defense deck, and the attack
// phase needs an attack card, so both default lists must hold starter cards of that kind.
TEST(DeckDataTest, TheShippedDefaultsAreStarterCardsOfTheirDecksKind) {
  Engine::Config::Clear();
  for (const char* file : {"/cards.json", "/decks.json"}) {
    // The data files may hold record types this test program does not know; these are skipped
    // instead of failing the load.
    auto loaded = Engine::Config::LoadFile(std::string(CANNONKEEP_DATA_DIR) + file, {.IgnoreUnknownTypes = true});
    ASSERT_TRUE(loaded.Ok) << loaded.Error;
  }
  const DeckSlotConfig* slots = DeckSlotConfig::Loaded();
  const CardMetaConfig* cards = CardMetaConfig::Loaded();
  ASSERT_NE(slots, nullptr);
  ASSERT_NE(cards, nullptr);
  std::vector<int> levels;
  for (const SlotUnlockEntry& e : slots->SlotEntries()) levels.push_back(e.RequiredPlayerLevel);
  // These are the same levels as the built-in defaults tested above. Changing the shipped table
  // means changing this list too.
  EXPECT_EQ(levels, (std::vector<int>{0, 0, 0, 0, 3, 5, 8, 10}));
  // The id list is held by reference to the loaded configuration, so the config may be cleared
  // only after the loop.
  struct Kind {
    const std::vector<std::string>& Ids;
    CardCategory Category;
  };
  for (Kind kind : {Kind{slots->DefaultAttackCardIds(), CardCategory::Attack},
                    Kind{slots->DefaultDefenseCardIds(), CardCategory::Defense},
                    Kind{slots->DefaultKingCardIds(), CardCategory::King}}) {
    EXPECT_FALSE(kind.Ids.empty());
    for (const std::string& id : kind.Ids) {
      const CardData* card = cards->GetCardById(id);
      // Stops at an id missing from the card data, since the checks after it read through the
      // pointer.
      ASSERT_NE(card, nullptr) << id;
      EXPECT_TRUE(card->StartsUnlocked()) << id;
      EXPECT_EQ(card->Category(), kind.Category) << id;
    }
  }
  Engine::Config::Clear();
}

}  // namespace
