// The real main menu's reward screens, driven headless: currency shows that follow one
// another, and a rise of two levels shown and collected level by level.
#include <cstdio>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/meta/reward_collection_queue.h"
#include "game/meta/reward_data.h"
#include "game/player/player_xp_manager.h"
#include "game/scenes/scene_names.h"
#include "game/ui/chest_open_controller.h"
#include "game/ui/currency_fly_animator.h"
#include "game/ui/level_up_controller.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/xp_bar_display.h"
#include "menu_screens_fixture.h"

using namespace Project;

namespace {

// Loads the real main menu and drives its reward shows headless, comparing the profile with the
// totals read before the reward. OpenMenu looks up the controllers and has to run before a test
// uses the pointers kept here. Rewards start from a currency show, from added XP or from the
// level-up hook; the tests then step frames until a collect button shows, press it and go on. The
// input blocker's count ties the flows together: a show or popup holds one block, and none may be
// left at the end.
class RewardScreensTest : public MenuScreensTest {
 protected:
  void OpenMenu() {
    Engine::SceneManager::LoadSceneImmediate(Scenes::SceneNames::MAIN_MENU);
    driver.StepFrames(2);
    blocker = UI::MainMenuInputBlocker::Instance();
    // Passing true finds inactive objects as well, which the reward screens may be until they are
    // needed.
    fly = Engine::FindFirstObjectByType<UI::CurrencyFlyAnimator>(true);
    levelUp = Engine::FindFirstObjectByType<UI::LevelUpController>(true);
    chest = Engine::FindFirstObjectByType<UI::ChestOpenController>(true);
    ASSERT_NE(blocker, nullptr);
    ASSERT_NE(fly, nullptr);
    ASSERT_NE(levelUp, nullptr);
    ASSERT_NE(chest, nullptr);
  }
  UI::MainMenuInputBlocker* blocker = nullptr;
  UI::CurrencyFlyAnimator* fly = nullptr;
  UI::LevelUpController* levelUp = nullptr;
  UI::ChestOpenController* chest = nullptr;
};

TEST_F(RewardScreensTest, ASecondCurrencyShowFinishesTheFirstAndBothAreGrantedWithNoBlockLeft) {
  OpenMenu();
  int coins = Profiles()->Coins(), gems = Profiles()->Gems();
  int first = 0, second = 0;
  fly->PlayCurrencyCollection({Meta::RewardData(Meta::RewardType::Coin, 100)}, [&] { ++first; });
  EXPECT_EQ(blocker->BlockCount(), 1);
  driver.StepSeconds(0.2f);  // before the first show's grant
  fly->PlayCurrencyCollection({Meta::RewardData(Meta::RewardType::Gem, 5)}, [&] { ++second; });
  EXPECT_EQ(first, 1) << "the first caller goes on at once";
  EXPECT_EQ(Profiles()->Coins(), coins + 100) << "and its coins are not lost";
  EXPECT_EQ(blocker->BlockCount(), 1) << "only the second show blocks now";
  // Long enough for the second show to run to its end, grant its gem reward and give back its
  // block.
  driver.StepSeconds(3);
  EXPECT_EQ(second, 1);
  // The first show was finished early, so its callback must not run again when the second one
  // ends.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Profiles()->Gems(), gems + 5);
  EXPECT_EQ(blocker->BlockCount(), 0);
  EXPECT_FALSE(fly->IsPlaying());
  EXPECT_EQ(Find("FlyIcon_Coin_0"), nullptr);
}

TEST_F(RewardScreensTest, CurrencyShowsPlaceTheirGroupsAndFillTheBarLevelByLevel) {
  // Groups stand 120 apart and are centred on zero: two of them lie half a step to each side,
  // while three put the middle one at 0.
  EXPECT_EQ(UI::CurrencyFlyAnimator::GroupCentres(2, 120), (std::vector<float>{-60, 60}));
  EXPECT_EQ(UI::CurrencyFlyAnimator::GroupCentres(1, 120), (std::vector<float>{0}));
  EXPECT_EQ(UI::CurrencyFlyAnimator::GroupCentres(3, 120), (std::vector<float>{-120, 0, 120}));
  auto* xp = Player::PlayerXPManager::Instance();
  ASSERT_NE(xp, nullptr);
  int need1 = xp->GetXPForLevel(1);
  // Starts with no XP on level 1 and gains all of that level's need plus half of the next one's.
  // That makes two segments, a full one that levels up and one that stops at 0.5; the tolerance
  // covers the integer division.
  auto segments = UI::CurrencyFlyAnimator::BuildXPSegments(0, 1, need1, need1 + xp->GetXPForLevel(2) / 2);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_TRUE(segments[0].LevelUp);
  EXPECT_FLOAT_EQ(segments[0].To, 1.f);
  EXPECT_FALSE(segments[1].LevelUp);
  EXPECT_NEAR(segments[1].To, 0.5f, 0.01f);
  // At the cap the last full level ends the fill.
  int cap = xp->Config()->MaxLevel();
  // However large the gain, there is one segment: filling the level below the cap ends the fill,
  // as no further level follows.
  EXPECT_EQ(UI::CurrencyFlyAnimator::BuildXPSegments(0, cap - 1, xp->GetXPForLevel(cap - 1), 1 << 28).size(), 1u);
}

TEST_F(RewardScreensTest, TheXPTextCountsAlongWithTheBarThroughALevelUp) {
  auto* xp = Player::PlayerXPManager::Instance();
  int need1 = xp->GetXPForLevel(1), need2 = xp->GetXPForLevel(2);
  // Past the level's end, and exactly to it.
  for (int over : {need2 / 4, 0}) {
    SCOPED_TRACE(over);
    // Every round works on rebuilt services and a newly loaded menu. The two XP needs were copied
    // out before the loop, so the old manager pointer is not used again.
    SetUp();
    OpenMenu();
    Profiles()->SetLevel(1);
    Profiles()->SetXP(0);
    // Lets the bar settle on level 1 with 0 XP before the show starts.
    driver.StepFrames(2);
    Engine::Slider* bar = Engine::FindFirstObjectByType<UI::XPBarDisplay>(true)->XPBarSlider();
    auto* text = FindComponent<Engine::Text>("XPValue");
    ASSERT_TRUE(bar && text);
    fly->PlayCurrencyCollection({Meta::RewardData(Meta::RewardType::XP, need1 + over)}, [] {});
    // Each frame the figures on the bar say what its fill shows: never a full bar over "0 / 100".
    bool sawFull = false;
    int frames = 0;
    while (fly->IsPlaying() && frames++ < 60 * 10) {
      driver.StepFrames(1);
      int have = 0, need = 0;
      // Both numbers must parse before need is used as a divisor below.
      ASSERT_EQ(std::sscanf(text->GetText().c_str(), "%d / %d", &have, &need), 2) << text->GetText();
      // Without this a bar that jumped to level 2 before filling up could still pass the check on
      // each frame.
      if (bar->Value() > 0.99f) sawFull = true;
      // At "50 / 100" the fill may lie between 0.45 and 0.55; a full bar over "0 / 100" would be
      // off by 1.
      EXPECT_NEAR(bar->Value(), static_cast<float>(have) / static_cast<float>(need), 0.05f) << text->GetText();
    }
    EXPECT_TRUE(sawFull) << "the bar reached the end of level 1";
    // After the show the bar fills from the left to the new level's share, never back down.
    float last = bar->Value();
    driver.StepSeconds(1);
    EXPECT_GE(bar->Value(), last);
    // Only the XP beyond level 1 remains, so the round that lands exactly on the level's end must
    // read 0.
    EXPECT_EQ(text->GetText(), std::to_string(over) + " / " + std::to_string(need2));
    EXPECT_NEAR(bar->Value(), static_cast<float>(over) / static_cast<float>(need2), 0.02f);
    TearDown();
  }
}

TEST_F(RewardScreensTest, ARiseFromThreeToFiveShowsOnePopupAndCollectsLevelsFourAndFiveInOrder) {
  OpenMenu();
  // The popups hide the menu while they show and give back only what showed: the War Room's
  // tab, not selected, stays hidden behind the Battle tab after them.
  auto named = [](const char* name) -> Engine::GameObject* {  // shown or not
    for (const auto& go : Engine::World::Current().Objects())
      if (go->Name() == name) return go.get();
    return nullptr;
  };
  Engine::GameObject* battleTab = named("BattleTab");
  Engine::GameObject* warRoomTab = named("WarRoomPanel");
  ASSERT_TRUE(battleTab && warRoomTab);
  ASSERT_TRUE(battleTab->ActiveSelf());
  ASSERT_FALSE(warRoomTab->ActiveSelf());
  Profiles()->SetLevel(3);
  Profiles()->SetXP(0);
  auto* xp = Player::PlayerXPManager::Instance();
  int gems = Profiles()->Gems();
  int expectedGems = xp->GetGemRewardForLevel(4) + xp->GetGemRewardForLevel(5);
  // Exactly the needs of levels 3 and 4, starting from 0 XP, so the rise ends on level 5 with
  // nothing over.
  xp->AddXP(xp->GetXPForLevel(3) + xp->GetXPForLevel(4));
  ASSERT_EQ(Profiles()->PlayerLevel(), 5);
  ASSERT_TRUE(levelUp->IsShowing());
  // Two levels gained at once share one popup and so one block.
  EXPECT_EQ(blocker->BlockCount(), 1);
  // The level number counts 3, 4, 5.
  std::vector<std::string> shown;
  auto* value = FindComponent<Engine::Text>("LevelValue");
  ASSERT_TRUE(driver.StepUntil([&] {
    // Runs on each frame but records the number only when it changes, which leaves the order of
    // the values shown.
    if (shown.empty() || shown.back() != value->GetText()) shown.push_back(value->GetText());
    return levelUp->IsCollectShown();
  }, 60 * 8));
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_EQ(FindComponent<Engine::Text>("GemRewardAmount")->GetText(), std::to_string(expectedGems));

  Tap(*Find("LevelUpCollectButton"));
  EXPECT_FALSE(levelUp->IsShowing());
  // Each level's chest opens in turn; the player collects each.
  int chests = 0;
  // Two levels can give two chests at most. The spare rounds would catch a surplus one, and the
  // loop leaves as soon as none appears within eight seconds.
  for (int guard = 0; guard < 4; ++guard) {
    if (!driver.StepUntil([&] { return chest->IsCollectShown(); }, 60 * 8)) break;
    ++chests;
    Tap(*Find("ChestCollectButton"));
    // Gives the collected chest time to close before the next one is awaited.
    driver.StepSeconds(0.4f);
  }
  driver.StepSeconds(3);
  // A level need not carry a chest, so the expected number comes from the reward table.
  EXPECT_EQ(chests, (xp->GetChestRewardForLevel(4) ? 1 : 0) + (xp->GetChestRewardForLevel(5) ? 1 : 0));
  EXPECT_EQ(Profiles()->Gems(), gems + expectedGems);
  EXPECT_FALSE(Meta::RewardCollectionQueue::Instance()->HasPendingRewards());
  EXPECT_EQ(blocker->BlockCount(), 0);
  EXPECT_TRUE(battleTab->ActiveSelf());
  EXPECT_FALSE(warRoomTab->ActiveSelf()) << "the popups opened the War Room's tab over the Battle tab";
}

TEST_F(RewardScreensTest, LevelUpsWhileDeferredOrShowingTakeNoExtraBlock) {
  OpenMenu();
  // Collects up to three chests, stopping when none shows within eight seconds, then waits for the
  // currency shows to finish.
  auto collectChests = [&] {
    for (int guard = 0; guard < 3 && driver.StepUntil([&] { return chest->IsCollectShown(); }, 60 * 8); ++guard) {
      Tap(*Find("ChestCollectButton"));
      driver.StepSeconds(0.4f);
    }
    driver.StepSeconds(3);
  };
  levelUp->SetDeferLevelUp(true);
  levelUp->ShowLevelUp(2, 3);  // through the hook: shown at once, deferral or not
  EXPECT_EQ(blocker->BlockCount(), 1);
  Profiles()->SetLevel(3);
  // Raises the player from level 3 while the popup for 2 to 3 is still up, so this second level-up
  // has to be held back.
  Player::PlayerXPManager::Instance()->AddXP(Player::PlayerXPManager::Instance()->GetXPForLevel(3));
  EXPECT_EQ(blocker->BlockCount(), 1) << "a level-up arriving while one shows or is deferred takes no block";
  // Collecting does not bring up the held level-up, as the deferral is still on; the count can
  // therefore fall to zero first.
  levelUp->OnCollectPressed();
  collectChests();
  EXPECT_EQ(blocker->BlockCount(), 0) << "the popup gave its block back, the collection too";
  levelUp->SetDeferLevelUp(false);
  EXPECT_TRUE(levelUp->IsShowing()) << "the held level-up shows once the deferral lifts";
  // The held level-up takes its block only now that it shows, and gives it back through the same
  // collecting steps.
  EXPECT_EQ(blocker->BlockCount(), 1);
  levelUp->OnCollectPressed();
  collectChests();
  EXPECT_EQ(blocker->BlockCount(), 0);
}

}  // namespace
