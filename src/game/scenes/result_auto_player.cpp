#include "game/scenes/result_auto_player.h"

#include "engine/core/log.h"
#include "game/ui/match_result_popup.h"

namespace Project::Scenes {

void ResultAutoPlayer::Start() {
  if (!_settings.Popup) {
    Engine::Log::Warning("ResultAutoPlayer", "No result popup to close; the match will wait on its result.");
    return;
  }
  StartSequence(PressContinue());
}

Engine::Sequence ResultAutoPlayer::PressContinue() {
  Engine::Handle<UI::MatchResultPopup> popup = _settings.Popup;
  auto shown = [popup] { return !popup || popup->IsShown(); };
  co_await Engine::WaitUntil(shown);
  co_await Engine::WaitSeconds(_settings.ThinkTime);
  UI::MatchResultPopup* result = popup.Get();
  if (!result) co_return;
  // As a player's tap on the dimmer would, then on the button once it is there.
  result->SkipEntrance();
  result->Continue();
}

}  // namespace Project::Scenes
