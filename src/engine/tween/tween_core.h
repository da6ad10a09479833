#pragma once
// Engine-internal: the state machine behind every tween and sequence.
// A tween's clock is one absolute position (delay included). Goto moves it
// there, crossing loop ends in order, applying values and running callbacks;
// playing on its own and playing inside a sequence both go through Goto.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"

namespace Engine::TweenDetail {

/// Slack for float frame times adding up to a duration (30 frames of 1/60 s reach 0.5 s).
constexpr double TIME_EPSILON = 1e-5;

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  double Duration = 0;  // one loop
  double Delay = 0;
  int Loops = 1;
  LoopType Loop = LoopType::Restart;
  Ease EaseType = Ease::OutQuad;
  float Overshoot = Easing::DEFAULT_OVERSHOOT;
  bool Unscaled = false;
  ObjectId Target;
  std::function<void()> OnStartFn, OnUpdateFn, OnCompleteFn, OnKillFn;

  // State.
  double Position = 0;
  int Cycle = 0;
  bool Started = false;
  bool Paused = false;
  bool Killed = false;
  bool Nested = false;
  bool CompletedPass = false;

  /// Delay plus every loop; a very large number for endless tweens.
  double FullLength() const;
  /// Moves the clock to `position`. True when it now stands at the very end.
  bool Goto(double position);
  /// Jumps to the end (of the current loop when endless), completes, then ends the tween.
  void Complete();
  /// Ends the tween; OnKill runs once.
  void Kill();
  /// Ends without callbacks (world reset).
  void Discard();
  /// True when linked to an object that no longer exists.
  bool TargetGone() const { return !Target.IsNull() && Object::Lookup(Target) == nullptr; }

  /// Settles the timeline before the first step (sequences compute their length).
  virtual void Prepare() {}

 protected:
  /// Reads start values when the delay is over.
  virtual void Startup() {}
  /// Shows loop `cycle` at `local` seconds into it (0..Duration).
  virtual void ApplyCycle(int cycle, double local) = 0;
  /// Runs after Kill or Discard marked the tween (sequences end their children the same way).
  virtual void OnKilled(bool /*silent*/) {}
  /// Eased progress of loop `cycle` at `local` seconds, with yoyo loops played backwards.
  float Progress(int cycle, double local) const;
  static void Run(const std::function<void()>& fn) {
    if (fn) {
      auto copy = fn;  // the callback may replace itself
      copy();
    }
  }
};

using TweenPtr = std::shared_ptr<TweenCore>;

}  // namespace Engine::TweenDetail
