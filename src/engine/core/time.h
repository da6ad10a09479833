#pragma once
// Frame clock: scaled and unscaled frame time, game time, frame count, fixed step.

namespace Engine {

class Time {
 public:
  /// Scaled seconds of the current frame (0 while paused by a time scale of 0).
  static float DeltaTime() { return _deltaTime; }
  /// Real seconds of the current frame, after the stall clamp.
  static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
  /// Scaled seconds since the run began (the game's clock).
  static float GameTime() { return static_cast<float>(_time); }
  static double GameTimeAsDouble() { return _time; }
  /// Unscaled seconds since the run began.
  static float RealTime() { return static_cast<float>(_realTime); }
  static double RealTimeAsDouble() { return _realTime; }
  static float TimeScale() { return _timeScale; }
  /// Negative values are taken as 0.
  static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
  /// Frames begun since the run began (the first frame is 1).
  static long long FrameCount() { return _frameCount; }
  /// Length of a physics step in seconds (0.02).
  static float FixedDeltaTime() { return FIXED_DELTA_TIME; }
  /// Longest frame time accepted; longer frames (stalls) are cut to this.
  static float MaximumDeltaTime() { return MAXIMUM_DELTA_TIME; }
  /// True while fixed steps run; DeltaTime() then reads the fixed step.
  static bool InFixedStep() { return _inFixedStep; }

  static constexpr float FIXED_DELTA_TIME = 0.02f;
  static constexpr float MAXIMUM_DELTA_TIME = 0.25f;

 private:
  friend class FrameLoop;
  friend class World;
  static void Reset();
  static double& FixedAccumulator() { static double acc = 0; return acc; }
  static double& FrameClock() { static double clock = 0; return clock; }
  static inline float _deltaTime = 0;
  static inline float _unscaledDeltaTime = 0;
  static inline float _frameDeltaTime = 0;
  static inline double _time = 0;
  static inline double _realTime = 0;
  static inline float _timeScale = 1;
  static inline long long _frameCount = 0;
  static inline bool _inFixedStep = false;
};

}  // namespace Engine
