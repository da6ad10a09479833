#pragma once
// One frame of the game in a fixed order: input, fixed steps (with physics),
// start, per-frame updates, sequences, tweens, after-all-updates, render, end of frame.
#include "engine/core/event.h"

namespace Engine {

class FrameLoop {
 public:
  /// Runs one frame of `unscaledDeltaTime` real seconds (clamped to Time::MaximumDeltaTime()).
  static void Tick(float unscaledDeltaTime);

  /// Stage hooks that engine modules fill in. Handlers persist across World::Reset.
  static Event<>& OnInput();                         ///< Step 1: sample input.
  static Event<float>& OnPhysicsStep();              ///< Step 2, per fixed step after FixedUpdate: step and deliver contacts.
  static Event<>& OnAfterFixedSteps();               ///< Step 2 end, once per frame even with no step: physics interpolation.
  static Event<float, float>& OnTweens();            ///< Step 4, after sequences: (scaled, unscaled) seconds.
  static Event<>& OnRender();                        ///< Step 6: draw and mix.
  static Event<>& OnEndOfFrame();                    ///< Step 7, after teardown and scene loads.
};

/// Steps the loop with a fixed frame time and no window: for tests and headless runs.
class HeadlessDriver {
 public:
  explicit HeadlessDriver(float frameTime = 1.f / 60.f) : _frameTime(frameTime) {}
  void StepFrames(int frames);
  /// Steps whole frames until at least `seconds` of real time have passed.
  void StepSeconds(float seconds);
  /// Steps until the condition holds or maxFrames pass; true when it held.
  template <typename Pred>
  bool StepUntil(Pred pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      FrameLoop::Tick(_frameTime);
    }
    return pred();
  }
  float FrameTime() const { return _frameTime; }

 private:
  float _frameTime;
};

}  // namespace Engine
