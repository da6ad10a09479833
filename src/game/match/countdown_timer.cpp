/*
 * Subtracts scaled frame time from a float and touches the display only when its ceiling changes.
 * BeginCountdown resets the state and look, Update counts down, and Expire or StopCountdown ends
 * the run. Derived classes supply the text through Format and the event through RaiseExpired, and
 * start the count through the protected methods.
 */
#include "game/match/countdown_timer.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Gameplay {

namespace {
// One swing out and back per tick, bouncing half as far below the resting scale.
constexpr int PUNCH_VIBRATO = 1;
constexpr float PUNCH_ELASTICITY = 0.5f;
}  // namespace

// The two log strings are kept as bare pointers, so they must outlive the timer, as string
// literals do.
CountdownTimer::CountdownTimer(const CountdownTimerSettings& settings, const char* logSource, const char* logName)
    : _timerValueText(settings.TimerValueText),
      _timerRoot(settings.TimerRoot),
      _warningThreshold(settings.WarningThreshold),
      _normalColor(settings.NormalColor),
      _warningColor(settings.WarningColor),
      _punchScale(settings.PunchScale),
      _punchDuration(settings.PunchDuration),
      _tickSFX(settings.TickSFX),
      _expiredSFX(settings.ExpiredSFX),
      _enableDebugLogs(settings.EnableDebugLogs),
      _logSource(logSource),
      _logName(logName),
      _displayedColor(settings.NormalColor) {}

// The limits are checked in double before the cast, because converting an out-of-range value to
// int is undefined. A time left of 0.2 gives 1, so a running count shows 0 only once it expires.
int CountdownTimer::WholeSecondsShown(float timeRemaining) {
  double s = std::ceil(static_cast<double>(timeRemaining));
  if (s >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (s <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(s);
}

void CountdownTimer::Awake() {
  // Taken before any punch, as the scale to return to; without a label it stays (1, 1).
  if (Engine::Text* text = _timerValueText.Get()) _restingScale = text->GetTransform().LocalScale();
}

void CountdownTimer::OnDestroy() { StopPunch(); }

void CountdownTimer::BeginCountdown(float duration) {
  _isInWarningZone = false;
  _isPaused = false;
  _isRunning = true;
  // A duration of 0 or less is not refused: the count starts at 0 and expires on the next Update,
  // so RaiseExpired still comes.
  _timeRemaining = duration > 0 ? duration : 0.f;
  _lastDisplayedSecond = WholeSecondsShown(_timeRemaining);
  // The punch is stopped before the scale is restored, or the running tween could write over it.
  StopPunch();
  SetDisplayColor(_normalColor);
  RestoreRestingScale();
  ShowSeconds(_lastDisplayedSecond);
}

// Ends the count without RaiseExpired and without a new text, so the label keeps its last number.
void CountdownTimer::StopCountdown() {
  _isRunning = false;
  _isPaused = false;
  _isInWarningZone = false;
  StopPunch();
  SetDisplayColor(_normalColor);
  RestoreRestingScale();
}

void CountdownTimer::PauseCountdown() {
  // Only a running count can be paused, so the paused flag is never set on a stopped timer.
  if (!_isRunning || _isPaused) return;
  _isPaused = true;
  LogInfo(std::string(_logName) + " paused.");
}

void CountdownTimer::ResumeCountdown() {
  if (!_isRunning || !_isPaused) return;
  _isPaused = false;
  LogInfo(std::string(_logName) + " resumed.");
}

void CountdownTimer::Update() {
  if (!_isRunning || _isPaused) return;
  _timeRemaining -= Engine::Time::DeltaTime();
  if (_timeRemaining <= 0) {
    Expire();
    return;
  }
  int shown = WholeSecondsShown(_timeRemaining);
  // Going from 9.8 to 9.7 still shows 10 and ends here. A long frame from 9.5 to 6.5 jumps from 10
  // to 7 with a single tick.
  if (shown == _lastDisplayedSecond) return;
  ShowSeconds(shown);
  _lastDisplayedSecond = shown;
  // Compares the whole second shown, not the exact time: with a threshold of 10 the warning starts
  // when 11 changes to 10.
  if (_warningThreshold >= static_cast<float>(shown)) {
    if (!_isInWarningZone) {
      _isInWarningZone = true;
      SetDisplayColor(_warningColor);
      LogInfo("Entered warning zone.");
    }
    PlayTickPunch();
    Core::OneShotSounds::Play(_tickSFX);
  }
}

void CountdownTimer::Expire() {
  _timeRemaining = 0;
  _lastDisplayedSecond = 0;
  ShowSeconds(0);
  _isRunning = false;
  _isPaused = false;
  _isInWarningZone = false;
  // The warning colour stays: the display reads as run out until the next start or stop.
  StopPunch();
  Core::OneShotSounds::Play(_expiredSFX);
  LogInfo(std::string(_logName) + " expired!");
  // Raised last, after the flags are cleared, so a handler may start a new countdown without this
  // method overwriting it.
  RaiseExpired();
}

void CountdownTimer::PlayTickPunch() {
  Engine::Text* text = _timerValueText.Get();
  if (!text) return;
  StopPunch();
  // A punch longer than a second still runs at the next tick; starting again from the resting
  // scale keeps the pulses from adding up.
  RestoreRestingScale();
  Engine::Vector2 punch{_punchScale, _punchScale};
  _punchTween = Engine::Tweens::PunchScale(text->GetTransform(), punch, _punchDuration, PUNCH_VIBRATO,
                                           PUNCH_ELASTICITY);
  // Unscaled, so the pulse still plays while game time is slowed or stopped.
  _punchTween.SetUpdate(true);
}

void CountdownTimer::StopPunch() {
  _punchTween.Kill(false);
  _punchTween.Reset();
}

void CountdownTimer::ShowSeconds(int wholeSeconds) {
  _displayedText = Format(wholeSeconds);
  if (Engine::Text* text = _timerValueText.Get()) text->SetText(_displayedText);
}

void CountdownTimer::SetDisplayColor(const Engine::Color& color) {
  _displayedColor = color;
  if (Engine::Text* text = _timerValueText.Get()) text->SetColor(color);
}

void CountdownTimer::RestoreRestingScale() {
  if (Engine::Text* text = _timerValueText.Get()) text->GetTransform().SetLocalScale(_restingScale);
}

bool CountdownTimer::IsShown() const {
  const Engine::GameObject* root = _timerRoot.Get();
  return root && root->ActiveInHierarchy();
}

void CountdownTimer::SetRootVisible(bool visible) {
  if (Engine::GameObject* root = _timerRoot.Get()) root->SetActive(visible);
}

void CountdownTimer::LogInfo(std::string_view message) const {
  if (_enableDebugLogs) Engine::Log::Info(_logSource, message);
}

}  // namespace Project::Gameplay
