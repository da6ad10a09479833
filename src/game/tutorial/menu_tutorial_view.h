#pragma once
// Puts the menu tutorial over a built main menu: its canvas, the still hand that points at a
// tab, the animated hand, and the guide wired to the menu's tabs, BATTLE, the War Room and
// the popups it waits for.
#include "engine/core/object.h"

namespace Project::UI {
struct MainMenuParts;
class RewardSummaryPopup;
}  // namespace Project::UI

namespace Project::Tutorial {

class MenuTutorialManager;

/// `summary` is the account of the rewards the menu granted (optional).
MenuTutorialManager* BuildMenuTutorial(const UI::MainMenuParts& menu, Engine::Handle<UI::RewardSummaryPopup> summary,
                                       bool enableDebugLogs = false);

}  // namespace Project::Tutorial
