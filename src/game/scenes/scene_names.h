#pragma once
// Names of the game's scenes.

namespace Project::Scenes::SceneNames {
inline constexpr const char* ENTRY = "Entry";
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* DESERT_LANDS = "Desert Lands";
}  // namespace Project::Scenes::SceneNames
