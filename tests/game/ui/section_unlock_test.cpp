// The menu's sections and tabs: the stored unlock flags, the celebration shown once per
// section (War Room first), the locked tabs and their message, and switching tabs, on the
// menu as the game assembles it.
#include <string>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/main_menu_controller.h"
#include "game/ui/main_menu_input_blocker.h"
#include "game/ui/nav_bar_controller.h"
#include "game/ui/nav_button.h"
#include "game/ui/section_unlock_controller.h"
#include "game/ui/section_unlock_manager.h"
#include "menu_shell_test_support.h"

using namespace Project;
using Section = SectionUnlockManager::Section;

namespace {

// Runs the assembled main menu against the stored section flags. Flags written through
// SectionUnlockManager before OpenMenu are what the new menu finds on its first frame, and they
// decide which tabs are locked and whether a celebration starts. From there the tests drive the
// menu with simulated taps and stepped time, and read the result from the returned parts and from
// objects looked up by name. The order matters: a flag set after OpenMenu is not part of that
// first look.
class SectionUnlockTest : public MenuShellTest {
 protected:
  /// The main menu as the game builds it, after its first frame.
  UI::MainMenuParts OpenMenu() {
    // Clears the previous menu's objects, so a second call in one test counts as a new visit. The
    // stored flags survive the reset, which is why tests can set them before calling this. Parts
    // returned by an earlier call must not be used afterwards.
    Engine::World::Reset();
    UI::MainMenuParts menu = UI::BuildMainMenu();
    driver.StepFrames(1);
    return menu;
  }
  static NavButton* Tab(const char* name) { return AnyNamed(name)->GetComponent<NavButton>(); }
  // Presses and releases at the centre of the object's rectangle through the event system, not by
  // calling the button, so hit testing and input blocking take part. The ASSERT leaves this helper
  // only; the calling test carries on after a failure.
  static void Tap(const char* name) {
    Engine::GameObject* go = AnyNamed(name);
    ASSERT_TRUE(go && go->ActiveInHierarchy()) << name;
    Engine::Vector2 at = go->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    Engine::EventSystem::Current()->ProcessPointer(0, at, Engine::PointerAction::Down);
    Engine::EventSystem::Current()->ProcessPointer(0, at, Engine::PointerAction::Up);
  }
  static std::string TextOf(const char* name) { return AnyNamed(name)->GetComponent<Engine::Text>()->GetText(); }
};

TEST_F(SectionUnlockTest, FlagsAreStoredAtOnceAndValuesOutsideTheSectionsReadAsFalse) {
  Engine::KeyValueStore& store = Engine::Store::Current();
  SectionUnlockManager::Unlock(Section::WarRoom);
  // The key is spelled out on purpose: the section is War Room but its stored name is WarDeck. A
  // renamed key would make existing saves read as locked.
  EXPECT_EQ(store.GetInt("WarDeckUnlocked"), 1);
  EXPECT_FALSE(store.HasUnsavedChanges()) << "saved at once";
  EXPECT_TRUE(SectionUnlockManager::IsPendingPopup(Section::WarRoom));
  EXPECT_FALSE(SectionUnlockManager::IsUnlocked(Section::Items));
  SectionUnlockManager::MarkAsShown(Section::WarRoom);
  EXPECT_FALSE(SectionUnlockManager::IsPendingPopup(Section::WarRoom));
  store.SetInt("ItemsUnlocked", 2);  // only 1 counts as set
  EXPECT_FALSE(SectionUnlockManager::IsUnlocked(Section::Items));
  SectionUnlockManager::ResetAll();
  EXPECT_FALSE(store.HasKey("WarDeckUnlocked"));
  EXPECT_FALSE(store.HasKey("WarDeckUnlockShown"));
  EXPECT_FALSE(store.HasKey("ItemsUnlocked"));

  // A value with no section behind it: unlocking it logs an error and writes nothing, and reading
  // it gives false or no key.
  auto bogus = static_cast<Section>(7);
  SectionUnlockManager::Unlock(bogus);
  EXPECT_FALSE(SectionUnlockManager::IsUnlocked(bogus));
  EXPECT_FALSE(SectionUnlockManager::GetShownKey(bogus).has_value());
  EXPECT_TRUE(quiet.Contains("[SectionUnlockManager] No unlock key for section: 7"));
  // Relies on ResetAll above having removed the earlier keys, so anything left here would have
  // been written by the bogus section.
  EXPECT_TRUE(store.Snapshot().empty());

  Section found;
  // Names must match exactly, including case and the space between the words.
  EXPECT_TRUE(SectionUnlockManager::TryGetSection("War Room", found));
  EXPECT_EQ(found, Section::WarRoom);
  EXPECT_FALSE(SectionUnlockManager::TryGetSection("war room", found));
  EXPECT_FALSE(SectionUnlockManager::TryGetSection("WarRoom", found));
}

TEST_F(SectionUnlockTest, OnFirstLaunchTheLockedTabsExplainThemselvesAndBattleStays) {
  UI::MainMenuParts menu = OpenMenu();
  EXPECT_EQ(menu.Tabs->CurrentTabIndex(), NavBarController::TAB_BATTLE);
  for (const char* name : {"WarRoom_Btn", "Items_Btn"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Tab(name)->IsLocked());
    // The label is a child of the button, and its colour is the visible sign of the lock.
    EXPECT_EQ(AnyNamed(name)->GetTransform().Find("Label")->GetGameObject().GetComponent<Engine::Text>()->GetColor(),
              NavButton::LockedTextColor);
    Tap(name);
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(AnyNamed("LockMessage")->ActiveInHierarchy());
    EXPECT_EQ(TextOf("LockMessageText"), "Complete the tutorial to unlock this section.");
    EXPECT_EQ(menu.Tabs->CurrentTabIndex(), NavBarController::TAB_BATTLE);
    EXPECT_TRUE(menu.BattleTab->ActiveSelf());
    // With the half second above, 2.5 s have passed since the tap, longer than the message lasts.
    // The second pass therefore starts without a message, and the one it sees comes from its own
    // tap.
    driver.StepSeconds(2.f);
    EXPECT_FALSE(AnyNamed("LockMessage")->ActiveInHierarchy()) << "shown for two seconds, then gone";
  }
  EXPECT_FALSE(menu.SectionUnlocks->IsShowing());
}

TEST_F(SectionUnlockTest, AnUnlockedSectionIsCelebratedOnceWhileTheMenuTakesNoTouches) {
  SectionUnlockManager::Unlock(Section::WarRoom);
  SectionUnlockManager::Unlock(Section::Items);
  UI::MainMenuParts menu = OpenMenu();
  ASSERT_TRUE(menu.SectionUnlocks->IsShowing()) << "both pending: War Room first";
  EXPECT_EQ(TextOf("UnlockTitle"), "WAR ROOM\nUNLOCKED");
  // The flag is stored when the celebration starts, not when it is closed, so quitting halfway
  // does not bring it back.
  EXPECT_TRUE(SectionUnlockManager::HasBeenShown(Section::WarRoom)) << "counts as shown from its first frame";
  EXPECT_FALSE(SectionUnlockManager::HasBeenShown(Section::Items));
  EXPECT_TRUE(menu.InputBlocker->IsBlocked());
  EXPECT_FALSE(menu.NavBar->ActiveSelf());
  EXPECT_FALSE(menu.BattleTab->ActiveSelf());

  // The celebration runs for 2.5 s before its button is tapped, and the half second after the tap
  // lets the closing finish before the menu is checked.
  driver.StepSeconds(2.5f);
  Tap("UnlockCloseButton");
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(menu.SectionUnlocks->IsShowing());
  EXPECT_FALSE(menu.InputBlocker->IsBlocked()) << "the block goes with the celebration";
  EXPECT_TRUE(menu.NavBar->ActiveSelf());
  EXPECT_TRUE(menu.BattleTab->ActiveSelf());
  EXPECT_FALSE(Tab("WarRoom_Btn")->IsLocked()) << "the tab bar heard the celebration close";

  // The Items celebration waits for the following check: the next visit to the menu.
  menu = OpenMenu();
  ASSERT_TRUE(menu.SectionUnlocks->IsShowing());
  EXPECT_EQ(TextOf("UnlockTitle"), "ITEMS\nUNLOCKED");
  // A third visit finds both sections marked as shown, so nothing is pending and touches are not
  // blocked.
  menu = OpenMenu();
  EXPECT_FALSE(menu.SectionUnlocks->IsShowing()) << "each section is celebrated once";
  EXPECT_FALSE(menu.InputBlocker->IsBlocked());
}

// A popup over the menu (a level-up, say) is never covered by a celebration: it waits, also
// through one popup handing over to the next in the same frame, and is still shown only once.
TEST_F(SectionUnlockTest, ACelebrationAskedForWhileThePopupsCoverTheMenuWaitsForThem) {
  UI::MainMenuParts menu = OpenMenu();
  SectionUnlockController* celebration = menu.SectionUnlocks.Get();
  bool levelUp = true, chest = false;
  // Both conditions stay registered, and either one being true holds the celebration back. They
  // capture the flags by reference, so the test covers and uncovers the menu just by changing
  // them.
  celebration->WaitWhileCovered([&] { return levelUp; });
  celebration->WaitWhileCovered([&] { return chest; });
  int closed = 0;
  celebration->OnUnlockPopupClosed.Add([&] { ++closed; });
  // Asks for the same celebration twice, directly and through the pending check. The single close
  // counted at the end shows that the two requests did not queue two celebrations.
  celebration->UnlockSection("War Room");
  celebration->CheckForPendingUnlocks();
  driver.StepSeconds(2);
  EXPECT_FALSE(celebration->IsShowing());
  EXPECT_TRUE(celebration->IsWaiting());
  EXPECT_FALSE(SectionUnlockManager::HasBeenShown(Section::WarRoom)) << "not seen yet: a quit now shows it next time";
  // Both flags change with no frame between them, so the controller finds the menu covered on
  // every frame it runs. A celebration starting here would mean that it watched one popup and not
  // the whole set.
  levelUp = false;
  chest = true;  // the level-up's Collect opens its chest at once
  driver.StepSeconds(2);
  EXPECT_FALSE(celebration->IsShowing());
  chest = false;
  driver.StepFrames(3);
  ASSERT_TRUE(celebration->IsShowing());
  EXPECT_FALSE(celebration->IsWaiting());
  EXPECT_TRUE(menu.InputBlocker->IsBlocked());
  driver.StepSeconds(2.5f);
  Tap("UnlockCloseButton");
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(celebration->IsShowing());
  EXPECT_EQ(closed, 1);
}

TEST_F(SectionUnlockTest, UnlockedTabsSwitchTheContentAndTheCurrentTabIgnoresItsOwnButton) {
  SectionUnlockManager::Unlock(Section::WarRoom);
  // Marked as shown so that the menu opens without a celebration, which would block the taps
  // below.
  SectionUnlockManager::MarkAsShown(Section::WarRoom);
  UI::MainMenuParts menu = OpenMenu();
  int clicks = 0;
  // Counts clicks on the ordinary Battle button. The tap goes to Battle_Active_Btn, which lies
  // over it, so the count must stay at 0.
  Tab("Battle_Btn")->OnButtonClicked.Add([&] { ++clicks; });
  driver.StepSeconds(0.5f);
  // The current tab's own button is hidden behind its active sibling, which does nothing.
  Tap("Battle_Active_Btn");
  EXPECT_EQ(clicks, 0);

  Tap("WarRoom_Btn");
  driver.StepSeconds(0.5f);
  EXPECT_EQ(menu.Tabs->CurrentTabIndex(), NavBarController::TAB_WARDECK);
  EXPECT_TRUE(menu.WarRoomTab->ActiveSelf());
  EXPECT_FALSE(menu.BattleTab->ActiveSelf());
  EXPECT_FALSE(menu.CastleScene->ActiveSelf()) << "the castle shows behind the Battle tab only";
  EXPECT_TRUE(Tab("WarRoom_Btn")->IsActive());
  EXPECT_FALSE(Tab("Battle_Btn")->IsActive());

  // An index outside the tabs is logged and refused, leaving the current tab as it was.
  menu.Tabs->SetActiveTab(3);
  EXPECT_TRUE(quiet.Contains("[NavBarController] Invalid tab index: 3"));
  EXPECT_EQ(menu.Tabs->CurrentTabIndex(), NavBarController::TAB_WARDECK);

  Tap("Items_Btn");  // still locked
  driver.StepSeconds(0.5f);
  EXPECT_EQ(menu.Tabs->CurrentTabIndex(), NavBarController::TAB_WARDECK);
  Tap("Battle_Btn");
  driver.StepSeconds(0.5f);
  EXPECT_EQ(menu.Tabs->CurrentTabIndex(), NavBarController::TAB_BATTLE);
  EXPECT_TRUE(menu.CastleScene->ActiveSelf());
}

TEST_F(SectionUnlockTest, ACelebrationOverAnotherTabGivesThatTabBack) {
  SectionUnlockManager::Unlock(Section::WarRoom);
  SectionUnlockManager::MarkAsShown(Section::WarRoom);
  UI::MainMenuParts menu = OpenMenu();
  // Leaves the Battle tab first. From Battle, a celebration that simply went back to the default
  // tab would pass unnoticed.
  menu.Tabs->SwitchToWarDeck();
  // With nothing covering the menu the celebration starts inside this call, so it is checked
  // without stepping a frame.
  menu.SectionUnlocks->UnlockSection("Items");
  EXPECT_TRUE(menu.SectionUnlocks->IsShowing());
  // An unknown name is only logged; the Items celebration already on screen goes on and is closed
  // below.
  menu.SectionUnlocks->UnlockSection("Treasury");
  EXPECT_TRUE(quiet.Contains("[SectionUnlockController] Unknown section: Treasury"));
  driver.StepSeconds(2.5f);
  menu.SectionUnlocks->CloseUnlockPopup();
  driver.StepSeconds(0.5f);
  EXPECT_TRUE(menu.WarRoomTab->ActiveSelf());
  EXPECT_FALSE(menu.BattleTab->ActiveSelf());
  EXPECT_FALSE(menu.CastleScene->ActiveSelf());
  // Items was locked when this menu was built, so the button must have been refreshed while the
  // menu was open.
  EXPECT_FALSE(Tab("Items_Btn")->IsLocked());
}

}  // namespace
