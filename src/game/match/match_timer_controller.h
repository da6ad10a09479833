#pragma once
// Limits the whole match: counts down the match duration, shows minutes and seconds
// ("05:00" from the moment the scene opens), warns in the last half minute and
// reports expiry to the match result, which then compares the Kings.
#include <string>

#include "engine/core/event.h"
#include "game/match/countdown_timer.h"

namespace Project::Gameplay {

struct MatchTimerSettings : CountdownTimerSettings {
  MatchTimerSettings() { WarningThreshold = 30; }
  /// "Total match duration in seconds. Default: 300 (5 minutes)."
  float MatchDuration = 300;
};

class MatchTimerController : public CountdownTimer {
 public:
  explicit MatchTimerController(const MatchTimerSettings& settings = {});

  float MatchDuration() const { return _matchDuration; }

  /// Starts from the match duration. The timer's visibility is left as it is.
  void StartTimer();
  /// Stops without raising expiry and restores the normal look; stays visible.
  void StopTimer();
  /// Stops the timer, hides its display and ignores later starts: this match has no time limit.
  void SwitchOff();
  bool IsSwitchedOff() const { return _switchedOff; }
  void PauseTimer() { PauseCountdown(); }
  void ResumeTimer() { ResumeCountdown(); }
  void SetVisible(bool visible) { SetRootVisible(visible); }

  /// Raised once when the count reaches zero.
  Engine::Event<>& OnMatchTimeExpired() { return _onMatchTimeExpired; }

  /// "{minutes:D2}:{seconds:D2}": 300 gives "05:00", 59 "00:59", 6000 "100:00".
  static std::string FormatTime(int wholeSeconds);

 protected:
  void Awake() override;
  std::string Format(int wholeSeconds) const override { return FormatTime(wholeSeconds); }
  void RaiseExpired() override { _onMatchTimeExpired.Raise(); }

 private:
  bool _switchedOff = false;
  float _matchDuration;
  Engine::Event<> _onMatchTimeExpired;
};

}  // namespace Project::Gameplay
