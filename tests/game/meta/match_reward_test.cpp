// What a match pays: coin drops flying to the counter, the result's rewards queued for the
// main menu (or granted in test mode), and the shipped rewards that keep progress going.
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/game_layers.h"
#include "game/meta/coin_drop_manager.h"
#include "game/meta/match_reward_controller.h"
#include "game/meta/reward_test_world.h"
#include "game/player/player_profile_config.h"
#include "game/ui/ui_factory.h"

using namespace RewardTestWorld;
using Project::UI::Placement;
using Project::UI::UiFactory;

namespace {

// Fixture whose "Test" outcome pays 100 coins and 60 XP for a win and 20 XP for a loss, with the
// coins gathered in the match added on top. The expected numbers in the tests below come from
// these records.
class MatchRewardTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Scene registrations and the active scene live outside the world, so Fixture::SetUp does not
    // clear them. One test here registers and loads "Arena", which would otherwise carry over into
    // the next.
    Engine::SceneManager::ResetState();
    Project::Combat::GameLayers::Setup();
    Load(R"("MatchRewardConfig": [{"name": "Test", "WinRewards": [{"RewardType": "Coin", "Amount": 100}, {"RewardType": "XP", "Amount": 60}],
                                   "LoseRewards": [{"RewardType": "XP", "Amount": 20}], "IncludeMatchCoins": true}],
         "XPConfig": [{"name": "Curve"}])");
  }
  void TearDown() override {
    Engine::SceneManager::ResetState();
    Fixture::TearDown();
  }

  // Builds the scene a coin drop needs: a main camera, a canvas to spawn on, and a text that
  // serves as both the flight's target and the counter. Each collection is recorded as (amount,
  // running total), so tests can check the order as well as the sum.
  CoinDropManager* CreateCoins() {
    Engine::GameObject* cam = Engine::CreateGameObject("Main Camera");
    cam->GetTransform().SetZ(-10);
    cam->AddComponent<Engine::Camera>()->SetIsMainCamera(true);
    Engine::GameObject* canvas = UiFactory::CreateCanvas("Hud");
    counter = UiFactory::CreateText(canvas, "Coin_Value", "", Placement::At({0.1f, 0.9f}, {200, 80}), 40);
    CoinDropReferences refs;
    refs.SpawnCanvas = canvas->GetComponent<Engine::RectTransform>();
    refs.CoinTarget = counter->GetGameObject().GetComponent<Engine::RectTransform>();
    refs.CounterTexts = {counter};
    CoinDropConfig config;
    config._useCompactNumbers = true;
    auto* coins = Engine::CreateGameObject("CoinDropManager")->AddComponent<CoinDropManager>(refs, config);
    coins->OnCoinsCollected.Add([this](int amount, int total) { collected.push_back({amount, total}); });
    return coins;
  }
  // The test mode flag decides what CollectRewards does: false queues a package for the menu, true
  // grants on the spot.
  MatchRewardController* CreateRewards(bool testMode) {
    MatchRewardSettings s;
    s.Rewards = Engine::Config::Find<MatchRewardConfig>("Test");
    s.TestMode = testMode;
    return Engine::CreateGameObject("MatchRewards")->AddComponent<MatchRewardController>(s);
  }
  // Counts live objects by name. Destroyed ones can still be in the world's list, so those marked
  // for destruction are left out.
  int Count(const char* name) const {
    int n = 0;
    for (const auto& go : Engine::World::Current().Objects())
      if (go->Name() == name && !go->IsMarkedForDestruction()) ++n;
    return n;
  }

  Engine::HeadlessDriver driver{1.f / 60};
  Engine::Text* counter = nullptr;
  std::vector<std::pair<int, int>> collected;
};

// A drop's value and its number of coin bodies are separate: 7 and 5 coins both burst into five
// bodies, and each drop is credited as a whole when it arrives.
TEST_F(MatchRewardTest, CoinsBurstLieAMomentThenFlyAndTheCounterCountsUpFromWhereItWas) {
  CoinDropManager* coins = CreateCoins();
  EXPECT_EQ(counter->GetText(), "0");
  coins->SpawnCoinDrop({3, 2}, 7);
  EXPECT_EQ(Count("Coin"), 5);
  driver.StepSeconds(0.2f);
  coins->SpawnCoinDrop({4, 2}, 5);
  coins->SpawnCoinDrop({4, 2}, 0);  // nothing
  EXPECT_EQ(Count("Coin"), 10);

  // The clock now stands at 1.65 s for the first drop but 1.45 s for the second, and take-off
  // falls between the two. The five bodies left are therefore the second drop's and the five icons
  // the first's.
  driver.StepSeconds(1.45f);  // the first drop has taken off
  EXPECT_EQ(Count("Coin"), 5);
  EXPECT_EQ(Count(CoinDropManager::FLY_ICON_NAME), 5);
  EXPECT_TRUE(collected.empty());
  driver.StepSeconds(2.f);
  // One entry per drop, not per coin: 7 makes the total 7, then 5 makes it 12. The drop of 0 left
  // no entry.
  EXPECT_EQ(collected, (std::vector<std::pair<int, int>>{{7, 7}, {5, 12}}));
  EXPECT_EQ(coins->MatchCoinsGathered(), 12);
  EXPECT_EQ(counter->GetText(), "12");
  EXPECT_EQ(Count("Coin") + Count(CoinDropManager::FLY_ICON_NAME), 0);

  coins->ResetMatchCoins();
  EXPECT_EQ(counter->GetText(), "0");
}

// Coins are plain bodies, not swept ones (a swept body anywhere keeps the whole world's
// costly continuous pass running): thrown up from a death, every one still comes to rest on
// the ground rather than through it.
TEST_F(MatchRewardTest, BurstCoinsComeToRestOnTheGround) {
  Engine::GameObject* ground = Engine::CreateGameObject("Ground");
  ground->SetLayer(Project::Combat::GameLayers::GROUND);
  // The box is 1 high and centred at y = -0.5, so its top is at y = 0, the level the checks below
  // measure from.
  ground->GetTransform().SetPosition({0, -0.5f});
  ground->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{40, 1});
  CoinDropManager* coins = CreateCoins();
  for (float x : {-2.f, 0.f, 2.f}) coins->SpawnCoinDrop({x, 1.5f}, 5);
  // Long enough to fall and settle, yet short of take-off, after which the bodies named "Coin"
  // would be gone and the count below would fail.
  driver.StepSeconds(1.2f);  // before they fly
  int resting = 0;
  for (const auto& go : Engine::World::Current().Objects()) {
    if (go->Name() != "Coin" || go->IsMarkedForDestruction()) continue;
    auto* body = go->GetComponent<Engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->CollisionDetection(), Engine::CollisionDetectionMode2D::Discrete);
    // The small negative margin allows for slight contact overlap, while a coin that really fell
    // through would be far below it.
    EXPECT_GT(go->GetTransform().Position().y, -0.02f) << "a coin sank into the ground";
    EXPECT_LT(go->GetTransform().Position().y, 0.5f) << "a coin still in the air";
    ++resting;
  }
  // Three drops of five bodies each. Without this count the loop would pass even if it had found
  // no coins.
  EXPECT_EQ(resting, 15);
}

// The value is credited through the coins that fly, so a drop worth 9 with no body left at
// take-off adds nothing to the total and raises no event.
TEST_F(MatchRewardTest, ADropWhoseCoinsAllVanishedBeforeTakeOffCountsNothing) {
  CoinDropManager* coins = CreateCoins();
  coins->SpawnCoinDrop({0, 1}, 9);
  for (const auto& go : Engine::World::Current().Objects())
    if (go->Name() == "Coin") Engine::Destroy(go.get());
  // Well past both take-off and flight, so a late credit would show up here.
  driver.StepSeconds(3.f);
  EXPECT_EQ(coins->MatchCoinsGathered(), 0);
  EXPECT_TRUE(collected.empty());
}

// Match coins come as an entry of their own after the two configured ones, not merged into the 100
// coins: Coin 100, XP 60, Coin 9.
TEST_F(MatchRewardTest, AWinQueuesItsRewardsAndTheMatchCoinsAsOnePackageThatSurvivesAKill) {
  CoinDropManager* coins = CreateCoins();
  coins->SpawnCoinDrop({0, 1}, 9);
  driver.StepSeconds(3.f);
  MatchRewardController* match = CreateRewards(false);
  match->ShowMatchResult(true);
  ASSERT_EQ(match->PendingRewards().size(), 3u);
  EXPECT_EQ(match->PendingRewards()[2].RewardType(), RewardType::Coin);
  EXPECT_EQ(match->PendingRewards()[2].Amount(), 9);
  const int coinsBefore = profiles->Coins();

  // Outside test mode the balance stays as it was, because the menu grants the package later. The
  // returned name is the scene to go to next.
  EXPECT_EQ(match->CollectRewards(), "MainMenu");
  match->CollectRewards();  // a second press queues nothing more
  EXPECT_EQ(profiles->Coins(), coinsBefore);
  // The restart drops unsaved writes, so finding the package afterwards proves that CollectRewards
  // saved the queue itself. A count of 1 also shows that the second press added no duplicate.
  Restart();
  ASSERT_EQ(queue->Count(), 1);
  EXPECT_EQ(queue->Peek()->SourceId, "match_victory");
  EXPECT_EQ(queue->Peek()->Currencies.size(), 3u);
  EXPECT_TRUE(queue->Peek()->AutoCollect);
}

TEST_F(MatchRewardTest, ALossWithNothingToPayQueuesNothingAndTestModeGrantsAtOnce) {
  // Test mode returns the active scene's name instead of "MainMenu", so a scene has to be loaded
  // for it to name.
  Engine::SceneManager::Register("Arena", [] {});
  Engine::SceneManager::LoadSceneImmediate("Arena");
  MatchRewardController* match = CreateRewards(true);
  match->ShowMatchResult(false);
  ASSERT_EQ(match->PendingRewards().size(), 1u);  // no coin manager: no match coins
  EXPECT_EQ(match->CollectRewards(), "Arena");
  EXPECT_EQ(profiles->CurrentXP(), 20);
  EXPECT_FALSE(queue->HasPendingRewards());

  // No reward config is set, so the result has nothing to pay, and collecting it must not put an
  // empty package in the queue.
  MatchRewardSettings none;
  none.TestMode = false;
  auto* bare = Engine::CreateGameObject("Bare")->AddComponent<MatchRewardController>(none);
  bare->ShowMatchResult(false);
  EXPECT_TRUE(bare->PendingRewards().empty());
  bare->CollectRewards();
  EXPECT_FALSE(queue->HasPendingRewards());
}

// Deck slots open by level, and the menu tutorial's first upgrade must be affordable.
TEST(ShippedMatchRewardsTest, EveryOutcomeGivesExperienceAndTheTutorialWinPaysEveryStarterUpgrade) {
  // This test reads the game's real data rather than the fixture's records, so it clears the
  // shared config itself, both here and at the end.
  Engine::Config::Clear();
  auto loaded = Engine::Config::LoadDirectory(CANNONKEEP_DATA_DIR, {true});
  ASSERT_TRUE(loaded.Ok) << loaded.Error;
  auto xpOf = [](const std::vector<RewardData>& rewards) {
    int xp = 0;
    for (const RewardData& r : rewards) xp += r.RewardType() == RewardType::XP ? r.Amount() : 0;
    return xp;
  };
  for (const char* name : {"Default", "Tutorial"}) {
    const MatchRewardConfig* config = Engine::Config::Find<MatchRewardConfig>(name);
    ASSERT_NE(config, nullptr) << name;
    EXPECT_GT(xpOf(config->_winRewards), 0) << name;
    EXPECT_GT(xpOf(config->_loseRewards), 0) << name;
  }
  // What a new player holds after the tutorial win: the starting balance plus the win's coins and
  // gems.
  const auto* profile = Engine::Config::All<Project::Player::PlayerProfileConfig>().at(0);
  int coins = profile->StartingCoins(), gems = profile->StartingGems();
  for (const RewardData& r : Engine::Config::Find<MatchRewardConfig>("Tutorial")->_winRewards) {
    if (r.RewardType() == RewardType::Coin) coins += r.Amount();
    if (r.RewardType() == RewardType::Gem) gems += r.Amount();
  }
  // Sums the upgrade cost at level 1 over the cards that start unlocked. The balance must cover
  // them together, not just the cheapest one, so adding a starter card or raising a cost can fail
  // this test.
  int coinCost = 0, gemCost = 0;
  for (const CardData* card : Engine::Config::All<CardData>()) {
    if (!card->StartsUnlocked()) continue;
    coinCost += card->GetUpgradeCost("Coins", 1);
    gemCost += card->GetUpgradeCost("Gems", 1);
  }
  EXPECT_GE(coins, coinCost);
  EXPECT_GE(gems, gemCost);
  Engine::Config::Clear();
}

}  // namespace
