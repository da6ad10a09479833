/*
 * Runs the battle hand with a real cannon, real decks and, in the last test, the match's phase
 * cycle. The fixture prepares a small catalogue and default decks; Create then builds the cannon
 * and the hand, subscribes to the hand and steps one frame. The subscriptions record what the hand
 * raises in deals, movesSeen and events. Tests play cards, fire or reset the cannon and compare
 * those records, so the order of events is checked as well as the final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/combat/cannon_controller.h"
#include "game/gameplay/battle_deck_manager.h"
#include "game/match/match_manager.h"
#include "game/meta/card_test_catalogue.h"
#include "game/meta/deck_slot_config.h"
#include "game/meta/player_card_collection.h"
#include "game/meta/player_deck_manager.h"
#include "game/player/player_profile_manager.h"

using namespace Engine;
using namespace Project::Gameplay;
using Project::Combat::CannonController;
using Project::Combat::CannonState;
using Project::Meta::DeckType;
using Project::Meta::PlayerDeck;
using Project::Meta::PlayerDeckManager;

namespace {

constexpr float FRAME = 0.02f;

class BattleDeckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Store::UseMemory();
    Time::SetTimeScale(1);
    // A fixed seed keeps random draws the same from run to run.
    Random::Seed(11);
    catalogue = CardTestCatalogue::Load({{"A1"}, {"A2"}, {"A3"}, {"A4"}, {"A5"}, {"D1", "Defense"},
                                         {"D2", "Defense"}, {"K", "King"}});
    ASSERT_NE(catalogue, nullptr);
    // A5 is in the catalogue but left out here, so a test can add it to a fifth slot later.
    slots._defaultAttackCardIds = {"A1", "A2", "A3", "A4"};
    slots._defaultDefenseCardIds = {"D1", "D2"};
    slots._defaultKingCardIds = {"K"};
    Project::Player::PlayerProfileManager::Instance();
  }
  // The world goes first, so its objects are gone before the configuration is cleared.
  void TearDown() override {
    World::Reset();
    Config::Clear();
  }

  /// The player's cannon and the battle hand, after their first frame.
  BattleDeckManager* Create(BattleDeckManagerSettings settings = {}) {
    // The cannon is made first because the settings given to the hand must already refer to it.
    cannon = CreateGameObject("PlayerCannon")->AddComponent<CannonController>();
    settings.CannonController = cannon;
    settings.CardMetaConfig = catalogue;
    // This points at a fixture member, which stays valid for the hand's whole life because
    // TearDown resets the world before the fixture is destroyed.
    settings.DeckSlotConfig = &slots;
    settings.EnableDebugLogs = true;
    hand = CreateGameObject("BattleDeckManager")->AddComponent<BattleDeckManager>(settings);
    // The listeners are added before the frame is stepped, since the opening hand is dealt during
    // that frame and would otherwise be missing from deals.
    hand->OnHandDealt().Add([this](const std::vector<BattleCard>& dealt) { deals.push_back(Names(dealt)); });
    hand->OnMovesChanged().Add([this](int moves) { movesSeen.push_back(moves); });
    hand->OnMovesExhausted().Add([this] { events.push_back("exhausted"); });
    hand->OnCardUsed().Add([this](int i) { events.push_back("used " + std::to_string(i)); });
    hand->OnCardRestored().Add([this](int i) { events.push_back("restored " + std::to_string(i)); });
    hand->OnAttackDeckReady().Add([this] { events.push_back("ready"); });
    driver.StepFrames(1);
    return hand;
  }
  // Reduces cards to their ids, so a recorded deal stays comparable after the hand has been dealt
  // again.
  static std::vector<std::string> Names(const std::vector<BattleCard>& cards) {
    std::vector<std::string> names;
    for (const BattleCard& c : cards) names.push_back(c.CardData()->CardId());
    return names;
  }
  PlayerDeck& Deck(DeckType type) { return *PlayerDeckManager::Instance()->GetDeck(type); }
  // The cannon is in the Fired state as soon as this returns, so tests can check the result of a
  // shot without stepping a frame.
  void Fire() { cannon->FireDirectly({5, 5}); }

  const Project::Meta::CardMetaConfig* catalogue = nullptr;
  Project::Meta::DeckSlotConfig slots;
  Handle<CannonController> cannon;
  BattleDeckManager* hand = nullptr;
  std::vector<std::vector<std::string>> deals;
  std::vector<int> movesSeen;
  // Uses, restores, exhaustion and readiness share one list so that their order relative to each
  // other can be checked. Move counts are kept apart in movesSeen.
  std::vector<std::string> events;
  HeadlessDriver driver{FRAME};
  LogCapture quiet;  // keeps the dealing lines out of the test output
};

TEST_F(BattleDeckTest, ABattleOpenedOnItsOwnCreatesTheCardServicesAndDealsTheDefenseHand) {
  // Opened before Create, because the lines expected below are written while the hand is created
  // and started.
  LogCapture cap;
  Create();
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] PlayerCardCollection not found — creating."));
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] PlayerDeckManager not found — creating."));
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] PlayerDeckManager ready at Start — initializing."));
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] DealHand: Defense deck has 2 filled slots out of 8 total."));
  EXPECT_TRUE(cap.Contains("[BattleDeckManager]   Card 1: D2 (id=D2)"));
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] Initialized with 2 cards from Defense deck."));
  EXPECT_EQ(cap.Count("LoadDecks called"), 1);  // its own start does not load again
  ASSERT_NE(World::Current().FindByName("[PlayerDeckManager]"), nullptr);
  ASSERT_NE(World::Current().FindByName("[PlayerCardCollection]"), nullptr);
  EXPECT_EQ(PlayerDeckManager::Instance()->GetCardMetaConfig(), catalogue);

  EXPECT_EQ(hand->ActiveDeckType(), DeckType::Defense);
  EXPECT_EQ(deals, (std::vector<std::vector<std::string>>{{"D1", "D2"}}));
  ASSERT_EQ(hand->CurrentHandCount(), 2);
  const BattleCard& second = hand->CurrentHand()[1];
  EXPECT_EQ(second.HandIndex(), 1);
  EXPECT_FALSE(second.IsUsed());
  ASSERT_NE(second.CardInstance(), nullptr);  // paired with the player's copy
  EXPECT_EQ(second.CardInstance()->Level(), 1);
  EXPECT_EQ(BattleDeckManager::Instance(), hand);
  EXPECT_FALSE(hand->UsePrefabStatsForPlayer());
  // The hand grants itself no moves; they stay at 0 until something sets them.
  EXPECT_EQ(hand->MovesRemaining(), 0);
}

TEST_F(BattleDeckTest, EachSwitchDealsAFreshHandOfUpToThreeFromThatDeck) {
  Create();
  PlayerDeck& attack = Deck(DeckType::Attack);
  attack.UnlockSlot(4);
  attack.AssignCard(4, "A5");
  struct Case {
    std::vector<std::string> Keep;
    size_t HandSize;
  };
  // The rows must go from larger to smaller decks, because cards removed for one row are not put
  // back for the next. Decks of five, two and no cards give hands of 3, 2 and 0.
  for (const Case& c : {Case{{"A1", "A2", "A3", "A4", "A5"}, 3}, Case{{"A2", "A4"}, 2}, Case{{}, 0}}) {
    SCOPED_TRACE(std::to_string(c.Keep.size()) + " cards in the deck");
    for (const char* id : {"A1", "A2", "A3", "A4", "A5"})
      if (std::find(c.Keep.begin(), c.Keep.end(), id) == c.Keep.end()) attack.RemoveCardById(id);
    deals.clear();
    movesSeen.clear();
    std::vector<DeckType> switched;
    // The address of switched serves as the owner key, so RemoveAllOwner can drop this listener
    // before the vector it writes to goes out of scope.
    hand->OnDeckSwitched().Add([&](DeckType d) { switched.push_back(d); }, &switched);
    // Defense is still active here, so nothing is raised yet; the 2 is reported once, when the
    // attack deck takes over.
    hand->SetMovesForDeck(DeckType::Attack, 2);
    hand->ActivateAttackDeck();
    hand->OnDeckSwitched().RemoveAllOwner(&switched);

    ASSERT_EQ(deals.size(), 1u);  // also raised for an empty hand
    EXPECT_EQ(deals[0].size(), c.HandSize);
    for (const std::string& id : deals[0]) EXPECT_NE(std::find(c.Keep.begin(), c.Keep.end(), id), c.Keep.end());
    // When the deck fits in the hand, the cards must come in deck order. For five cards the test
    // asks only that each dealt card belongs to the deck.
    if (c.HandSize == 2) {
      EXPECT_EQ(deals[0], c.Keep);
    }
    EXPECT_EQ(switched, std::vector<DeckType>{DeckType::Attack});
    EXPECT_EQ(movesSeen, std::vector<int>{2});
    // Going back to Defense makes the next row a real switch again.
    hand->ActivateDefenseDeck();
  }

  // The King deck never becomes the hand; a used card is back in the next deal.
  deals.clear();
  hand->SwitchDeck(DeckType::King);
  EXPECT_TRUE(deals.empty());
  EXPECT_EQ(hand->ActiveDeckType(), DeckType::Defense);
  hand->SetMoves(2);
  hand->UseDefenseCard(0);
  EXPECT_TRUE(hand->CurrentHand()[0].IsUsed());
  hand->RefreshHand();
  EXPECT_FALSE(hand->CurrentHand()[0].IsUsed());
}

TEST_F(BattleDeckTest, MoveCountsBelongToTheirDeckAndADefenseCardSpendsOne) {
  Create();
  hand->SetMovesForDeck(DeckType::Attack, 3);  // not the active deck: nothing to show
  EXPECT_TRUE(movesSeen.empty());
  EXPECT_EQ(hand->MovesFor(DeckType::Attack), 3);
  // The 9 must not end up on the active Defense deck, whose count is still 0.
  hand->SetMovesForDeck(DeckType::King, 9);
  EXPECT_EQ(hand->MovesFor(DeckType::Defense), 0);
  // A negative count is clamped to 0, and the change is reported even though the count was 0
  // before.
  hand->SetMoves(-2);
  EXPECT_EQ(movesSeen, std::vector<int>{0});
  EXPECT_TRUE(events.empty());  // setting never exhausts
  // From 0, adding -5 stays at 0 and is still reported, then adding 2 gives 2, hence 0, 0, 2.
  hand->AddMoves(-5);
  hand->AddMoves(2);
  EXPECT_EQ(movesSeen, (std::vector<int>{0, 0, 2}));

  movesSeen.clear();
  // This takes the moves from 2 to 1. The two calls after it spend nothing and raise nothing, so
  // one entry is expected in each record.
  hand->UseDefenseCard(1);
  hand->UseDefenseCard(1);  // already used
  hand->UseDefenseCard(7);  // not in the hand
  EXPECT_EQ(movesSeen, std::vector<int>{1});
  EXPECT_EQ(events, std::vector<std::string>{"used 1"});
  hand->UseDefenseCard(0);
  // The last move: exhaustion is announced before the card.
  EXPECT_EQ(events, (std::vector<std::string>{"used 1", "exhausted", "used 0"}));
  EXPECT_EQ(hand->MovesRemaining(), 0);
  // Spending on defense has not touched the attack deck's own count.
  EXPECT_EQ(hand->MovesFor(DeckType::Attack), 3);

  // A drop that arrives once the attack hand is dealt names an attack card: it spends nothing.
  hand->ActivateAttackDeck();
  events.clear();
  LogCapture cap;
  hand->UseDefenseCard(0);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(hand->CurrentHand()[0].IsUsed());
  EXPECT_EQ(hand->MovesFor(DeckType::Attack), 3);
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] Defense card 0 played while the Attack deck is active; ignored."));
}

TEST_F(BattleDeckTest, AnAttackCardLoadsTheCannonAndItsMoveIsSpentWhenTheCannonFires) {
  Create();
  hand->SetMovesForDeck(DeckType::Attack, 2);
  hand->ActivateAttackDeck();
  events.clear();
  movesSeen.clear();
  LogCapture cap;

  hand->UseAttackCard(1);
  EXPECT_EQ(cannon->CurrentState(), CannonState::Loaded);
  EXPECT_EQ(cannon->LoadedCard(), hand->CurrentHand()[1].CardData());
  EXPECT_TRUE(hand->CurrentHand()[1].IsUsed());
  // The hand remembers which card is in the cannon, so that the shot can be charged to it or the
  // card given back.
  EXPECT_EQ(hand->PendingAttackCardIndex(), 1);
  EXPECT_EQ(hand->MovesRemaining(), 2);  // deferred until the shot
  EXPECT_EQ(events, std::vector<std::string>{"used 1"});

  hand->UseAttackCard(0);  // the cannon is loaded
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] Cannon is not empty, cannot load."));
  EXPECT_FALSE(hand->CurrentHand()[0].IsUsed());

  Fire();
  EXPECT_EQ(cannon->CurrentState(), CannonState::Fired);
  // The shot settles the pending card: 2 moves become 1 and the index returns to -1, meaning no
  // card is waiting.
  EXPECT_EQ(hand->MovesRemaining(), 1);
  EXPECT_EQ(hand->PendingAttackCardIndex(), -1);
  hand->UseAttackCard(0);  // still fired
  EXPECT_EQ(cap.Count("Cannon is not empty, cannot load."), 2);

  // After the cannon's reset delay it is empty and the hand shows again for the next shot.
  ASSERT_TRUE(driver.StepUntil([&] { return cannon->CurrentState() == CannonState::Empty; }, 200));
  EXPECT_EQ(events, (std::vector<std::string>{"used 1", "ready"}));

  // The last move: spent on the shot, exhausted, and no "ready" afterwards.
  hand->UseAttackCard(0);
  Fire();
  EXPECT_EQ(events, (std::vector<std::string>{"used 1", "ready", "used 0", "exhausted"}));
  driver.StepUntil([&] { return cannon->CurrentState() == CannonState::Empty; }, 200);
  EXPECT_EQ(events.back(), "exhausted");
  // Loading added no entry; the two values come from the two shots, 2 to 1 and 1 to 0.
  EXPECT_EQ(movesSeen, (std::vector<int>{1, 0}));
  // Card 2 is unused, so it is the empty move count that stops it.
  hand->UseAttackCard(2);
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] No moves remaining — cannot use card."));
}

TEST_F(BattleDeckTest, ACannonEmptiedWithoutFiringGivesTheCardBackAndUnplayedShotsCostNothing) {
  Create();
  hand->SetMovesForDeck(DeckType::Attack, 2);
  hand->ActivateAttackDeck();
  events.clear();

  hand->UseAttackCard(2);
  // Leaving Loaded without a shot counts as a cancelled load: card 2 becomes playable again before
  // readiness is announced, and both moves remain.
  cannon->ForceReset();  // a new defense phase begins with the card still loaded
  EXPECT_EQ(events, (std::vector<std::string>{"used 2", "restored 2", "ready"}));
  EXPECT_FALSE(hand->CurrentHand()[2].IsUsed());
  EXPECT_EQ(hand->MovesRemaining(), 2);

  // A shot that did not come from the hand.
  cannon->LoadUnit(hand->CurrentHand()[0].CardData(), nullptr);
  Fire();
  // The unit went straight into the cannon, so the hand had no pending card and no move to charge.
  EXPECT_EQ(hand->MovesRemaining(), 2);

  // Without a cannon the hand refuses to load.
  BattleDeckManagerSettings none;
  none.CardMetaConfig = catalogue;
  none.DeckSlotConfig = &slots;
  // This destroys the objects made by Create, so hand must not be used from here on; the rest
  // works with alone.
  World::Reset();
  Project::Player::PlayerProfileManager::Instance();
  auto* alone = CreateGameObject("Hand")->AddComponent<BattleDeckManager>(none);
  driver.StepFrames(1);
  // One move is granted so that the refusal below comes from the missing cannon and not from an
  // empty move count.
  alone->SetMovesForDeck(DeckType::Attack, 1);
  alone->ActivateAttackDeck();
  LogCapture cap;
  // This stops the test on an empty hand, since element 0 is read below.
  ASSERT_GT(alone->CurrentHandCount(), 0);
  alone->UseAttackCard(0);
  EXPECT_TRUE(cap.Contains("[BattleDeckManager] No CannonController assigned."));
  EXPECT_FALSE(alone->CurrentHand()[0].IsUsed());
}

TEST_F(BattleDeckTest, TheStatsSwitchIsOffByDefaultAndASecondHandDestroysItsOwnObject) {
  BattleDeckManagerSettings settings;
  settings.UsePrefabStatsForPlayer = true;
  Create(settings);
  EXPECT_TRUE(hand->UsePrefabStatsForPlayer());
  EXPECT_FALSE(BattleDeckManagerSettings{}.UsePrefabStatsForPlayer);
  // The newcomer is gone with its whole object after one frame, while Instance still returns the
  // first hand.
  CreateGameObject("SecondHand")->AddComponent<BattleDeckManager>();
  driver.StepFrames(1);
  EXPECT_EQ(World::Current().FindByName("SecondHand"), nullptr);
  EXPECT_EQ(BattleDeckManager::Instance(), hand);
}

// The phase cycle runs on the real hand: it waits for the first hand, gives each player
// phase its moves and its deck, and ends the phase when the moves are spent.
TEST_F(BattleDeckTest, ThePhaseCycleDealsEachPlayerPhaseFromItsDeck) {
  Create();
  MatchManagerReferences refs;
  // The match takes the hand and the cannon through interfaces, so the real components are wrapped
  // in interface handles.
  refs.BattleDeckManager = Handle<IBattleHand>(hand);
  refs.CannonController = Handle<ICannon>(cannon.Get());
  auto* match = CreateGameObject("MatchManager")->AddComponent<MatchManager>(MatchManagerSettings{}, refs);
  ASSERT_TRUE(driver.StepUntil([&] { return match->IsPhaseActive(); }, 10));
  EXPECT_EQ(match->CurrentPhase(), MatchPhase::PlayerDefense);
  EXPECT_EQ(hand->ActiveDeckType(), DeckType::Defense);
  EXPECT_EQ(hand->MovesRemaining(), 3);

  hand->UseDefenseCard(0);
  hand->UseDefenseCard(1);
  // The phase grants three moves but the defense hand has only two cards. Dealing again makes card
  // 0 playable, and using it spends the third move.
  hand->RefreshHand();
  hand->UseDefenseCard(0);
  // The opponent's defense phase lies between the two player phases, so this wait has to cover it
  // too.
  ASSERT_TRUE(driver.StepUntil([&] { return match->CurrentPhase() == MatchPhase::PlayerAttack; }, 1000));
  EXPECT_EQ(hand->ActiveDeckType(), DeckType::Attack);
  EXPECT_EQ(hand->MovesRemaining(), 3);
  EXPECT_EQ(hand->CurrentHandCount(), 3);
  hand->UseAttackCard(0);
  Fire();
  // As without a match, the move is charged on the shot: 3 becomes 2.
  EXPECT_EQ(hand->MovesRemaining(), 2);
}

}  // namespace
