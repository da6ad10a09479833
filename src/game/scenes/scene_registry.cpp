#include "game/scenes/scene_registry.h"

#include "engine/core/scene_manager.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scene_names.h"

namespace Project::Scenes {

void RegisterScenes(const LaunchSettings& settings) {
  Engine::SceneManager::Register(SceneNames::ENTRY, BuildEntryScene);
  Engine::SceneManager::Register(SceneNames::MAIN_MENU, BuildMainMenuScene);

  BattleSceneSpec battle;
  battle.LayoutName = SceneNames::DESERT_LANDS;
  battle.BrainName = "Default";
  battle.Autoplay = settings.Autoplay;
  battle.EnableDebugLogs = settings.DebugLogs;
  Engine::SceneManager::Register(SceneNames::DESERT_LANDS, [battle] { BuildBattleScene(battle); });

  BattleSceneSpec tutorial = battle;
  tutorial.BrainName = "Tutorial";
  tutorial.Tutorial = true;
  Engine::SceneManager::Register(SceneNames::TUTORIAL, [tutorial] { BuildBattleScene(tutorial); });
}

}  // namespace Project::Scenes
