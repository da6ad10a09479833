#include "game/scenes/scene_registry.h"

#include "engine/core/scene_manager.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scene_names.h"

namespace Project::Scenes {

void RegisterScenes(const LaunchSettings& /*settings*/) {
  Engine::SceneManager::Register(SceneNames::ENTRY, BuildEntryScene);
  Engine::SceneManager::Register(SceneNames::MAIN_MENU, BuildMainMenuScene);
}

}  // namespace Project::Scenes
