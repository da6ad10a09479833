/*
 * Switches the menu between its tabs and keeps the tab buttons in step with what is shown and what
 * is unlocked. Clicks are wired in Awake; Start then shows Battle, applies the locks and asks for
 * pending unlocks, and the locks are applied again whenever an unlock popup closes.
 */
#include "game/ui/nav_bar_controller.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/ui/nav_button.h"
#include "game/ui/section_unlock_controller.h"
#include "game/ui/section_unlock_manager.h"

namespace Project {

namespace {
constexpr const char* SOURCE = "NavBarController";
}

Engine::GameObject* NavBarController::Canvas(int tab) const {
  switch (tab) {
    case TAB_BATTLE: return _refs.BattleCanvas.Get();
    case TAB_WARDECK: return _refs.WarRoomCanvas.Get();
    case TAB_ITEMS: return _refs.ItemsCanvas.Get();
  }
  return nullptr;
}

NavButton* NavBarController::Button(int tab) const {
  switch (tab) {
    case TAB_BATTLE: return _refs.BattleButton.Get();
    case TAB_WARDECK: return _refs.WarDeckButton.Get();
    case TAB_ITEMS: return _refs.ItemsButton.Get();
  }
  return nullptr;
}

void NavBarController::Awake() {
  for (int tab = 0; tab < TAB_COUNT; ++tab) {
    if (NavButton* button = Button(tab)) {
      // The test for the current tab sits here and not in SetActiveTab, so a repeated click does
      // nothing while a direct call still applies the tab in full.
      button->OnButtonClicked.Add([this, tab] {
        if (tab != _currentTabIndex) SetActiveTab(tab);
      }, this);
    }
  }
  _isInitialized = true;
}

void NavBarController::Start() {
  // The index already equals TAB_BATTLE, but this call is what first sets the canvases and buttons
  // to match it.
  SetActiveTab(TAB_BATTLE);
  UpdateSectionLockStates();
  if (SectionUnlockController* unlocks = _refs.SectionUnlocks.Get()) {
    // Removing first keeps this object from being subscribed twice. Subscribing comes before the
    // check below, so a popup that check opens will refresh the locks when it closes.
    unlocks->OnUnlockPopupClosed.RemoveAllOwner(this);
    unlocks->OnUnlockPopupClosed.Add([this] { UpdateSectionLockStates(); }, this);
    unlocks->CheckForPendingUnlocks();
  }
}

// The handlers capture `this`, so they must not outlive the controller.
void NavBarController::OnDestroy() {
  for (int tab = 0; tab < TAB_COUNT; ++tab)
    if (NavButton* button = Button(tab)) button->ClearListeners();
  if (SectionUnlockController* unlocks = _refs.SectionUnlocks.Get())
    unlocks->OnUnlockPopupClosed.RemoveAllOwner(this);
}

void NavBarController::SetActiveTab(int tabIndex) {
  if (tabIndex < 0 || tabIndex >= TAB_COUNT) {
    Engine::Log::Error(SOURCE, Engine::StrFormat("Invalid tab index: {0}", tabIndex));
    return;
  }
  for (int tab = 0; tab < TAB_COUNT; ++tab)
    if (Engine::GameObject* canvas = Canvas(tab)) canvas->SetActive(tab == tabIndex);
  if (Engine::GameObject* scene = _refs.MainMenuScene.Get()) scene->SetActive(tabIndex == TAB_BATTLE);
  for (int tab = 0; tab < TAB_COUNT; ++tab)
    if (NavButton* button = Button(tab)) button->SetActiveState(tab == tabIndex);
  // Written last: code that runs during the switches above still reads the previous tab.
  _currentTabIndex = tabIndex;
}

void NavBarController::UpdateSectionLockStates() {
  using Section = SectionUnlockManager::Section;
  if (NavButton* b = _refs.WarDeckButton.Get(); b && b->CanBeLocked())
    b->SetLockedState(!SectionUnlockManager::IsUnlocked(Section::WarRoom), false);
  if (NavButton* b = _refs.ItemsButton.Get(); b && b->CanBeLocked())
    b->SetLockedState(!SectionUnlockManager::IsUnlocked(Section::Items), false);
}

}  // namespace Project
