#pragma once
// Assembly of the scenes outside battle: the entry scene and the main menu.

namespace Project::Scenes {

/// Creates the long-lived services (profile, progress, cards, upgrades) if missing.
void EnsureServices();
/// The first scene: services, then the controller that sends the player on.
void BuildEntryScene();
void BuildMainMenuScene();

}  // namespace Project::Scenes
