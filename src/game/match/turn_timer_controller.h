#pragma once
// Limits each player phase: counts down the defense or attack time limit, shows the
// whole seconds left ("10"), warns in the last seconds and reports expiry to the
// phase cycle, which then ends the phase. Hidden until started.
#include <string>

#include "engine/core/event.h"
#include "game/match/countdown_timer.h"

namespace Project::Gameplay {

struct TurnTimerSettings : CountdownTimerSettings {
  /// "Default time limit for defense phases (seconds)."
  float DefenseTimeLimit = 60;
  float AttackTimeLimit = 45;
};

class TurnTimerController : public CountdownTimer {
 public:
  explicit TurnTimerController(const TurnTimerSettings& settings = {});

  float DefenseTimeLimit() const { return _defenseTimeLimit; }
  float AttackTimeLimit() const { return _attackTimeLimit; }

  /// Starts with the defense limit when true, the attack limit when false, and shows the timer.
  void StartTimer(bool isDefensePhase);
  /// Starts with the given seconds (0 when not positive: it expires on the next frame).
  void StartTimer(float duration);
  void PauseTimer() { PauseCountdown(); }
  void ResumeTimer() { ResumeCountdown(); }
  /// Stops without raising expiry, restores the normal look and hides the timer.
  void StopTimer();
  /// Hides the timer's group only; the count goes on.
  void Hide() { SetRootVisible(false); }

  /// Raised once when the count reaches zero.
  Engine::Event<>& OnTimerExpired() { return _onTimerExpired; }

  /// The display of a number of whole seconds: a plain integer.
  static std::string FormatSeconds(int wholeSeconds);

 protected:
  void Awake() override;
  std::string Format(int wholeSeconds) const override { return FormatSeconds(wholeSeconds); }
  void RaiseExpired() override { _onTimerExpired.Raise(); }

 private:
  float _defenseTimeLimit;
  float _attackTimeLimit;
  Engine::Event<> _onTimerExpired;
};

}  // namespace Project::Gameplay
