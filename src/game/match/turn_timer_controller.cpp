/*
 * Starts and stops the countdown that CountdownTimer runs, and pairs each with the display: a
 * start shows the timer, a stop hides it, and Awake leaves it hidden.
 */
#include "game/match/turn_timer_controller.h"

#include "engine/core/format.h"

namespace Project::Gameplay {

TurnTimerController::TurnTimerController(const TurnTimerSettings& settings)
    : CountdownTimer(settings, "TurnTimerController", "Timer"),
      _defenseTimeLimit(settings.DefenseTimeLimit),
      _attackTimeLimit(settings.AttackTimeLimit) {}

std::string TurnTimerController::FormatSeconds(int wholeSeconds) { return std::to_string(wholeSeconds); }

void TurnTimerController::Awake() {
  CountdownTimer::Awake();
  SetRootVisible(false);
}

void TurnTimerController::StartTimer(bool isDefensePhase) {
  // The float result selects the other overload; with the default settings, true starts 60 seconds
  // and false 45.
  StartTimer(isDefensePhase ? _defenseTimeLimit : _attackTimeLimit);
}

void TurnTimerController::StartTimer(float duration) {
  BeginCountdown(duration);
  SetRootVisible(true);
  LogInfo(Engine::StrFormat("Timer started: {0}s", duration));
}

void TurnTimerController::StopTimer() {
  StopCountdown();
  SetRootVisible(false);
  LogInfo("Timer stopped.");
}

}  // namespace Project::Gameplay
