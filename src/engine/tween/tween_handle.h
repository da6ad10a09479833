#pragma once
// The caller's side of a tween: a weak handle with chainable settings.
// A handle outlives its tween safely: once the tween is finished or killed the
// handle reads inactive and every call on it does nothing.
#include <functional>
#include <memory>

#include "engine/tween/easing.h"

namespace Engine {

class Object;
namespace TweenDetail {
class TweenCore;
}

/// What a tween does when a loop ends: start over, play backwards, or go on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenDetail::TweenCore> core) : _core(std::move(core)) {}

  // Settings. Made before the first step; changes after the tween started apply from then on.
  /// Curve over each loop (default OutQuad; Linear for sequences and punches); `overshoot` shapes Back curves.
  TweenHandle& SetEase(Ease ease, float overshoot = Easing::DEFAULT_OVERSHOOT);
  /// Number of loops (1 = play once, -1 = forever) and how each loop begins.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Seconds to wait before the tween starts; its start value is read when the wait ends.
  TweenHandle& SetDelay(float seconds);
  /// True: runs on unscaled (real) time, so it plays while the time scale is 0.
  TweenHandle& SetUpdate(bool unscaledTime);
  /// Ties the tween to an object: the object's destruction kills it (no completion), and
  /// Tweens::KillAll(object) finds it. Held weakly. Transform tweens link to their object already.
  TweenHandle& SetLink(const Object* target);
  /// Same as SetLink.
  TweenHandle& SetTarget(const Object* target) { return SetLink(target); }

  // Callbacks. Each replaces an earlier one of the same kind.
  /// When the delay is over and the tween takes its start values.
  TweenHandle& OnStart(std::function<void()> fn);
  /// After every step that moved the tween, values already applied.
  TweenHandle& OnUpdate(std::function<void()> fn);
  /// On the step where elapsed time reaches the full duration (or from Complete()).
  TweenHandle& OnComplete(std::function<void()> fn);
  /// Once, when the tween ends for any reason: completion, Kill, its link's destruction.
  /// Not called by Tweens::Reset (World reset).
  TweenHandle& OnKill(std::function<void()> fn);

  // Control.
  /// Ends the tween where it stands; with `complete` it first jumps to the end and completes.
  void Kill(bool complete = false);
  /// Jumps to the end values (of the last loop; one loop for endless tweens), runs OnComplete, ends.
  void Complete();
  /// Stops advancing without ending; Play resumes.
  void Pause();
  void Play();

  // Queries.
  /// Alive: not yet completed nor killed.
  bool IsActive() const;
  /// Alive and not paused (a waiting delay counts as playing).
  bool IsPlaying() const;
  /// Seconds of one loop, or of all loops with `includeLoops` (-1 when endless). 0 when inactive.
  float Duration(bool includeLoops = true) const;
  /// Seconds played since the delay ended, all loops together.
  float Elapsed() const;

  /// Forgets the tween (the tween goes on).
  void Reset() { _core.reset(); }
  bool operator==(const TweenHandle& o) const;

  /// Engine plumbing: the tween behind the handle, or null once it is gone.
  std::shared_ptr<TweenDetail::TweenCore> Core() const { return _core.lock(); }

 private:
  std::weak_ptr<TweenDetail::TweenCore> _core;
};

}  // namespace Engine
