#include "game/scenes/scene_registry.h"

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/scenes/scene_names.h"

namespace Project::Scenes {

void RegisterScenes(const LaunchSettings& /*settings*/) {
  Engine::SceneManager::Register(SceneNames::ENTRY, [] { Engine::CreateGameObject("EntryScene"); });
}

}  // namespace Project::Scenes
