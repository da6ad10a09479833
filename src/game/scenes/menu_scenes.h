#pragma once
// Assembly of the scenes outside battle: the entry scene and the main menu.

namespace Project::Scenes {

struct MenuSceneSpec {
  bool Autoplay = false;  ///< A bot presses BATTLE (headless runs go on through the menu).
  bool EnableDebugLogs = false;
};

/// Creates the long-lived services (profile, progress, cards, upgrades) if missing.
void EnsureServices();
/// The first scene: services, then the controller that sends the player on.
void BuildEntryScene();
/// The main menu: its tabs, the tab bar, the search screen and the shutters.
void BuildMainMenuScene(const MenuSceneSpec& spec = {});

}  // namespace Project::Scenes
