/*
 * Gives the shared countdown a match length, a minutes-and-seconds text and a one-way switch that
 * removes the time limit; the counting itself is left to CountdownTimer.
 */
#include "game/match/match_timer_controller.h"

#include "engine/core/format.h"

namespace Project::Gameplay {

MatchTimerController::MatchTimerController(const MatchTimerSettings& settings)
    : CountdownTimer(settings, "MatchTimerController", "Match timer"), _matchDuration(settings.MatchDuration) {}

std::string MatchTimerController::FormatTime(int wholeSeconds) {
  // Minutes do not roll over into hours: 3725 seconds give 62 and 5, so "62:05".
  return Engine::StrFormat("{0:D2}:{1:D2}", wholeSeconds / 60, wholeSeconds % 60);
}

void MatchTimerController::Awake() {
  CountdownTimer::Awake();
  // The full duration shows from the moment the scene opens.
  ShowSeconds(WholeSecondsShown(_matchDuration > 0 ? _matchDuration : 0.f));
}

void MatchTimerController::StartTimer() {
  if (_switchedOff) return;
  BeginCountdown(_matchDuration);
  LogInfo(Engine::StrFormat("Match timer started: {0}s ({1})", _matchDuration,
                            FormatTime(WholeSecondsShown(TimeRemaining()))));
}

void MatchTimerController::SwitchOff() {
  // Nothing clears this flag, so the switch-off holds for the component's lifetime, whichever of
  // SwitchOff and StartTimer is called first.
  _switchedOff = true;
  StopCountdown();
  SetRootVisible(false);
  LogInfo("Match timer switched off for this match.");
}

void MatchTimerController::StopTimer() {
  StopCountdown();
  LogInfo("Match timer stopped.");
}

}  // namespace Project::Gameplay
