/*
 * Opens closed shutters when a scene starts, for the battle and for the menu after it. Each opener
 * reads a process-wide flag left by the previous scene, clears it and hands its timings to
 * ShutterController::HoldThenOpen. Without shutters, or with the flag down, it does nothing.
 */
#include "game/ui/matchmaking_shutter_opener.h"

#include "engine/core/log.h"
#include "game/ui/matchmaking_state.h"
#include "game/ui/shutter_controller.h"

namespace Project::UI {

namespace {
constexpr const char* MATCHMAKING_SHUTTER_OPENER_LOG = "MatchmakingShutterOpener";
}

void MatchmakingShutterOpener::Start() { StartSequence(Run()); }

Engine::Sequence MatchmakingShutterOpener::Run() {
  const bool logs = _settings.EnableDebugLogs;
  if (!_settings.Shutters) {
    if (logs) Engine::Log::Info(MATCHMAKING_SHUTTER_OPENER_LOG, "No ShutterController assigned — nothing to do.");
    co_return;
  }
  if (!MatchmakingState::CameFromMatchmaking) {
    if (logs) Engine::Log::Info(MATCHMAKING_SHUTTER_OPENER_LOG, "Not coming from matchmaking — shutters stay as-is.");
    co_return;
  }
  // Cleared before the wait, so the flag is already down if the scene is left while the shutters
  // are still opening.
  MatchmakingState::CameFromMatchmaking = false;
  if (logs) Engine::Log::Info(MATCHMAKING_SHUTTER_OPENER_LOG, "Arrived from matchmaking — shutters will open.");
  // With the default settings this takes 0.3 s of holding plus 0.5 s of opening, 0.8 s in all.
  co_await ShutterController::HoldThenOpen(_settings.Shutters, _settings.OpenDelay, _settings.OpenDuration,
                                           _settings.OpenEase);
  if (logs) Engine::Log::Info(MATCHMAKING_SHUTTER_OPENER_LOG, "Shutter open complete.");
}

void ReturnShutterOpener::Start() {
  ShutterController* shutters = _settings.Shutters.Get();
  if (!shutters || !ShutterController::NextSceneStartsClosed) return;
  ShutterController::NextSceneStartsClosed = false;
  StartSequence(ShutterController::HoldThenOpen(_settings.Shutters, _settings.OpenDelay, _settings.OpenDuration,
                                                _settings.OpenEase));
}

}  // namespace Project::UI
