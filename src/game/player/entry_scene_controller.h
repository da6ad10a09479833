#pragma once
// Sits in the first scene: sends a new player to the tutorial, a returning one to the menu.
#include <string>

#include "engine/core/component.h"

namespace Project::Player {

class EntrySceneController : public Engine::Component {
 public:
  /// "Scene to load if tutorial is not yet completed."
  std::string _tutorialScene = "Tutorial";
  /// "Scene to load if tutorial is already completed."
  std::string _mainMenuScene = "MainMenu";

 protected:
  void Start() override;
};

}  // namespace Project::Player
