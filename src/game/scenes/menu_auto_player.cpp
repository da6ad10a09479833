#include "game/scenes/menu_auto_player.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ui/section_unlock_controller.h"

namespace Project::Scenes {

void MenuAutoPlayer::Start() { StartSequence(PressBattle()); }

Engine::Sequence MenuAutoPlayer::PressBattle() {
  co_await Engine::WaitSeconds(_settings.ThinkTime);
  // A press is refused while the button is hidden or the menu is blocked: try each frame.
  while (true) {
    Engine::Button* play = _settings.PlayButton.Get();
    if (!play) {
      Engine::Log::Warning("MenuAutoPlayer", "The menu has no BATTLE button to press.");
      co_return;
    }
    if (SectionUnlockController* unlocks = _settings.SectionUnlocks.Get(); unlocks && unlocks->IsShowing()) {
      co_await Engine::WaitSeconds(_settings.ThinkTime);
      if (SectionUnlockController* u = _settings.SectionUnlocks.Get()) u->CloseUnlockPopup();
    } else if (play->Press()) {
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace Project::Scenes
