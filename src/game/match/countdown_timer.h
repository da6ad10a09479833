#pragma once
// What the turn timer and the match timer share: seconds left counting down on
// scaled game time, a display that changes only when the whole second shown
// changes, a warning zone (warning colour, a scale punch on unscaled time and a
// tick sound each new second), and an expiry that stops, shows zero, plays a
// sound and raises one event. The text label and root object are optional: the
// count, the display string and the events work without any user interface.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/text.h"

namespace Project::Gameplay {

struct CountdownTimerSettings {
  Engine::Handle<Engine::Text> TimerValueText;
  /// Root of the timer's interface group, switched on and off to show or hide it.
  Engine::Handle<Engine::GameObject> TimerRoot;
  /// "Threshold (seconds) at which the timer turns red and starts pulsing."
  float WarningThreshold = 10;
  Engine::Color NormalColor = Engine::Color(1, 1, 1, 1);
  Engine::Color WarningColor = Engine::Color(1, 0, 0, 1);
  /// "Scale punch strength per second tick during warning."
  float PunchScale = 0.3f;
  /// "Duration of the punch animation per tick (seconds)."
  float PunchDuration = 0.25f;
  /// Clip records played on each warning tick and on expiry; empty plays nothing.
  std::string TickSFX;
  std::string ExpiredSFX;
  bool EnableDebugLogs = false;
};

class CountdownTimer : public Engine::Component {
 public:
  float TimeRemaining() const { return _timeRemaining; }
  bool IsRunning() const { return _isRunning; }
  bool IsPaused() const { return _isPaused; }
  bool IsInWarningZone() const { return _isInWarningZone; }
  /// The text the display shows now, kept whether or not a text label is set.
  const std::string& DisplayedText() const { return _displayedText; }
  /// The colour the display shows now.
  Engine::Color DisplayedColor() const { return _displayedColor; }
  /// Whether the timer's group is on screen (false without one).
  bool IsShown() const;

  /// Whole seconds shown for a time left: its ceiling (9.01 shows 10).
  static int WholeSecondsShown(float timeRemaining);

 protected:
  CountdownTimer(const CountdownTimerSettings& settings, const char* logSource, const char* logName);

  /// Text for a number of whole seconds ("10", "05:00").
  virtual std::string Format(int wholeSeconds) const = 0;
  virtual void RaiseExpired() = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Starts from `duration` seconds (0 when not positive) with the normal look.
  void BeginCountdown(float duration);
  /// Not running any more; the normal look returns; the time left is kept.
  void StopCountdown();
  void PauseCountdown();
  void ResumeCountdown();
  void ShowSeconds(int wholeSeconds);
  void SetRootVisible(bool visible);
  void LogInfo(std::string_view message) const;
  const char* LogName() const { return _logName; }

 private:
  void Expire();
  void PlayTickPunch();
  void StopPunch();
  void SetDisplayColor(const Engine::Color& color);
  void RestoreRestingScale();

  Engine::Handle<Engine::Text> _timerValueText;
  Engine::Handle<Engine::GameObject> _timerRoot;
  float _warningThreshold;
  Engine::Color _normalColor;
  Engine::Color _warningColor;
  float _punchScale;
  float _punchDuration;
  std::string _tickSFX;
  std::string _expiredSFX;
  bool _enableDebugLogs;
  const char* _logSource;
  const char* _logName;

  float _timeRemaining = 0;
  bool _isRunning = false;
  bool _isPaused = false;
  bool _isInWarningZone = false;
  int _lastDisplayedSecond = 0;
  Engine::TweenHandle _punchTween;
  Engine::Vector2 _restingScale{1, 1};
  std::string _displayedText;
  Engine::Color _displayedColor;
};

}  // namespace Project::Gameplay
