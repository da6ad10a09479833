#pragma once
// Puts the menu tutorial over a built main menu: its canvas, the still hand that points at a
// tab, the animated hand, and the guide wired to the menu's tabs, BATTLE and the War Room.
namespace Project::UI {
struct MainMenuParts;
}

namespace Project::Tutorial {

class MenuTutorialManager;

MenuTutorialManager* BuildMenuTutorial(const UI::MainMenuParts& menu, bool enableDebugLogs = false);

}  // namespace Project::Tutorial
