#pragma once
// Closes a finished match for --autoplay in the window: once the result popup shows, it
// waits a moment as a player would, then presses the popup's button, which collects the
// match's rewards and goes back to the main menu, whose own autoplayer starts the next
// battle. Headless runs collect through their driver instead and do not use it.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace Project::UI {
class MatchResultPopup;
}

namespace Project::Scenes {

struct ResultAutoPlayerSettings {
  Engine::Handle<UI::MatchResultPopup> Popup;
  float ThinkTime = 1.0f;  ///< Seconds the result stays up before the press.
};

class ResultAutoPlayer : public Engine::Component {
 public:
  explicit ResultAutoPlayer(const ResultAutoPlayerSettings& settings = {}) : _settings(settings) {}

 protected:
  void Start() override;

 private:
  Engine::Sequence PressContinue();

  ResultAutoPlayerSettings _settings;
};

}  // namespace Project::Scenes
