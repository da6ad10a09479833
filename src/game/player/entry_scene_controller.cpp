/*
 * Picks the scene to load at start: a forced scene name wins over tutorial progress, then a
 * finished first tutorial part leads to the menu and anything else to the tutorial.
 */
#include "game/player/entry_scene_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/player/player_progress_manager.h"

namespace Project::Player {

namespace {
constexpr const char* SOURCE = "EntrySceneController";
}

void EntrySceneController::Start() {
  PlayerProgressManager* manager = PlayerProgressManager::Instance();
  if (manager && !manager->ForceLoadScene().empty()) {
    Engine::Log::Info(SOURCE, "Force loading scene: " + manager->ForceLoadScene());
    Engine::SceneManager::LoadScene(manager->ForceLoadScene());
    return;
  }
  // With no progress manager the player is treated as new and gets the tutorial.
  if (manager && manager->Progress().TutorialPartOneComplete()) {
    Engine::Log::Info(SOURCE, "Tutorial complete — loading MainMenu scene");
    Engine::SceneManager::LoadScene(_mainMenuScene);
  } else {
    Engine::Log::Info(SOURCE, "Tutorial not complete — loading Tutorial scene");
    Engine::SceneManager::LoadScene(_tutorialScene);
  }
}

}  // namespace Project::Player
