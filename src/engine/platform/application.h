#pragma once
// Application-wide settings and lifecycle flags: target frame rate, screen sleep,
// quit requests, whether a window exists. Plain values; the window layer applies them.

namespace Engine {

class Application {
 public:
  static constexpr int DEFAULT_FRAME_RATE = 60;
  /// Sleep time-out meaning "never dim or lock the screen while the game runs".
  static constexpr int NEVER_SLEEP = -1;
  static constexpr int SYSTEM_SETTING = -2;

  /// Frames per second the window loop paces itself to (default 60). 0 or less: unpaced.
  static int TargetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  /// NEVER_SLEEP keeps the screen on; SYSTEM_SETTING (default) leaves it to the system.
  static int SleepTimeout() { return _sleepTimeout; }
  static void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

  /// Asks the window loop to end after the current frame (a no-op headless beyond the flag).
  static void Quit() { _quitRequested = true; }
  static bool QuitRequested() { return _quitRequested; }
  /// True until a window opens (and again after it closes).
  static bool IsHeadless() { return !_hasWindow; }
  /// True while the app is in the background or minimised.
  static bool IsPaused() { return _paused; }

  /// Back to the defaults (tests).
  static void ResetSettings();

 private:
  friend class Window;
  friend class AppRunner;
  static inline int _targetFrameRate = DEFAULT_FRAME_RATE;
  static inline int _sleepTimeout = SYSTEM_SETTING;
  static inline bool _quitRequested = false;
  static inline bool _hasWindow = false;
  static inline bool _paused = false;
};

}  // namespace Engine
