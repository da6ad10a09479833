/*
 * Turns the launch settings into one spec per scene and registers, under each scene's name, the
 * function that builds it. The scenes themselves are built later, when the scene manager loads
 * them. The match runner calls this for each simulated match, so that the brain and skill of that
 * match take effect.
 */
#include "game/scenes/scene_registry.h"

#include "engine/core/scene_manager.h"
#include "game/match/stand_in_battle.h"
#include "game/scenes/battle_scene.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scene_names.h"

namespace Project::Scenes {

void RegisterScenes(const LaunchSettings& settings) {
  Engine::SceneManager::Register(SceneNames::ENTRY, BuildEntryScene);
  MenuSceneSpec menu;
  menu.Autoplay = settings.Autoplay;
  menu.EnableDebugLogs = settings.DebugLogs;
  // The spec is captured by value, as the local is gone by the time the scene is loaded.
  Engine::SceneManager::Register(SceneNames::MAIN_MENU, [menu] { BuildMainMenuScene(menu); });

  BattleSceneSpec battle;
  battle.LayoutName = SceneNames::DESERT_LANDS;
  battle.BrainName = settings.Brain.empty() ? "Default" : settings.Brain;
  battle.Autoplay = settings.Autoplay;
  battle.AutoplaySkill = settings.AutoplaySkill;
  // Stays false for a headless run such as PlayMatch, even though that sets Autoplay.
  battle.AutoplayClosesResult = settings.Autoplay && !settings.Headless;
  battle.EnableDebugLogs = settings.DebugLogs;
  Engine::SceneManager::Register(SceneNames::DESERT_LANDS, [battle] { BuildBattleScene(battle); });

  // Copied once the battle spec is complete: a field set on battle below this line would not reach
  // the tutorial. With no brain named, the battle uses "Default" and the tutorial "Tutorial"; a
  // named one serves both.
  BattleSceneSpec tutorial = battle;
  tutorial.BrainName = settings.Brain.empty() ? "Tutorial" : settings.Brain;
  tutorial.Tutorial = true;
  Engine::SceneManager::Register(SceneNames::TUTORIAL, [tutorial] { BuildBattleScene(tutorial); });

  // The phase cycle alone, with stand-ins for hand, cannons and bot: for checking the
  // cycle's timing and log lines (`--headless --scene StandInBattle --debug-logs`).
  Gameplay::StandInBattleOptions standIn;
  standIn.EnableDebugLogs = settings.DebugLogs;
  Gameplay::RegisterStandInBattleScene(Gameplay::STAND_IN_BATTLE_SCENE, standIn);
}

}  // namespace Project::Scenes
