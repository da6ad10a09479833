// The chest popup: what it shows of an opened chest, and Collect unlocking exactly the
// dropped cards before the collection goes on.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/meta/card_meta_config.h"
#include "game/meta/chest_config.h"
#include "game/meta/chest_manager.h"
#include "game/ui/card_ui.h"
#include "game/ui/chest_open_controller.h"
#include "menu_screens_fixture.h"

using namespace Project;

namespace {

// Feeds hand-made chest results to the popup and follows them to the end: cards are shown, Collect
// appears, a tap on it grants the drops, and the popup closes before the caller's callback runs.
// The tests choose the drops themselves, so nothing hangs on chance. Collect is not there from the
// start, so a test has to wait for it before tapping.
class ChestOpenTest : public MenuScreensTest {
 protected:
  // The base fixture is set up first because the popup is built on top of it.
  void SetUp() override {
    MenuScreensTest::SetUp();
    popup = UI::BuildChestOpenPopup({}, {}, {});
    driver.StepFrames(1);
  }
  static Meta::ChestDrop Drop(const char* id, int count) { return {Meta::CardMetaConfig::Loaded()->GetCardById(id), count}; }
  static Meta::ChestOpenResult Result(std::vector<Meta::ChestDrop> drops) {
    return Meta::ChestOpenResult(Engine::Config::Find<Meta::ChestConfig>("RareChest"), std::move(drops), false);
  }
  bool WaitForCollect() {
    // Gives up after 480 frames and returns false, which the tests assert on.
    return driver.StepUntil([this] { return popup->IsCollectShown(); }, 60 * 8);
  }

  UI::ChestOpenController* popup = nullptr;
};

TEST_F(ChestOpenTest, CollectUnlocksExactlyTheDroppedCardsThenTheCollectionGoesOn) {
  // The three cards must start locked, or finding them unlocked or still locked at the end would
  // prove nothing.
  ASSERT_TRUE(Collection()->GetCardInstance("Knight")->IsLocked());
  ASSERT_TRUE(Collection()->GetCardInstance("Giant")->IsLocked());
  ASSERT_TRUE(Collection()->GetCardInstance("Spearman")->IsLocked());
  std::vector<std::string> order;
  popup->OnChestOpenPopupClosed.Add([&] { order.push_back("closed"); });
  int continued = 0;
  // Three copies of the Knight are one card item; the Soldier is already owned.
  popup->HandleChestOpened(Result({Drop("Knight", 3), Drop("Giant", 1), Drop("Soldier", 1)}), [&] {
    ++continued;
    order.push_back("continued");
    EXPECT_FALSE(popup->IsShowing()) << "the popup is closed before the next chest";
  });
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_EQ(FindComponent<Engine::Text>("ChestName")->GetText(), "RARE\nOPENED");
  // A second chest handed over while this one shows is ignored.
  int ignored = 0;
  // The Spearman is in this second chest only, so his lock and the ignored counter both show
  // whether it was taken in.
  popup->HandleChestOpened(Result({Drop("Spearman", 1)}), [&] { ++ignored; });

  ASSERT_TRUE(WaitForCollect());
  // Five copies were dropped but three views are expected, one for each drop entry.
  ASSERT_EQ(popup->SpawnedCards().size(), 3u);
  EXPECT_EQ(popup->SpawnedCards()[0].Get()->Data()->CardId(), "Knight");
  EXPECT_EQ(popup->SpawnedCards()[2].Get()->Instance(), Collection()->GetCardInstance("Soldier"));
  // Kept from before Collect, to show that a card already owned gains no level from its drop.
  int soldierLevel = Collection()->GetCardInstance("Soldier")->Level();
  EXPECT_TRUE(Collection()->GetCardInstance("Knight")->IsLocked()) << "nothing is granted before Collect";

  Tap(*Find("ChestCollectButton"));
  // Leaves time for the popup to close and the callback to run.
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(Collection()->GetCardInstance("Knight")->IsLocked());
  EXPECT_FALSE(Collection()->GetCardInstance("Giant")->IsLocked());
  EXPECT_TRUE(Collection()->GetCardInstance("Spearman")->IsLocked());
  EXPECT_EQ(Collection()->GetCardInstance("Soldier")->Level(), soldierLevel);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(ignored, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"closed", "continued"}));
  EXPECT_TRUE(popup->SpawnedCards().empty());
}

TEST_F(ChestOpenTest, AChestWithoutDropsStillOffersCollectAndGoesOn) {
  int continued = 0;
  popup->ShowChestOpenPopup(Result({}), [&] { ++continued; });
  ASSERT_TRUE(WaitForCollect());
  EXPECT_TRUE(popup->SpawnedCards().empty());
  Tap(*Find("ChestCollectButton"));
  driver.StepSeconds(0.5f);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(popup->IsShowing());
}

}  // namespace
