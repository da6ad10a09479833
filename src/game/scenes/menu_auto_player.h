#pragma once
// Plays the main menu for --autoplay: waits a moment as a player would, closes a section
// celebration once its close button is there, then presses BATTLE as soon as the menu
// takes touches (popups hold it blocked), which starts the search for an opponent and,
// through it, the next battle.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace Engine {
class Button;
}
namespace Project {
class SectionUnlockController;
}

namespace Project::Scenes {

struct MenuAutoPlayerSettings {
  Engine::Handle<Engine::Button> PlayButton;
  Engine::Handle<SectionUnlockController> SectionUnlocks;
  float ThinkTime = 1.0f;  ///< Seconds after the menu opens before the first press.
};

class MenuAutoPlayer : public Engine::Component {
 public:
  explicit MenuAutoPlayer(const MenuAutoPlayerSettings& settings = {}) : _settings(settings) {}

 protected:
  void Start() override;

 private:
  Engine::Sequence PressBattle();

  MenuAutoPlayerSettings _settings;
};

}  // namespace Project::Scenes
