#pragma once
// Creating and managing tweens. Tweens advance once per frame in the frame
// loop's tween stage, on scaled time unless set to unscaled. A tween made
// before that stage advances in the same frame; one made inside it (from a
// callback) first advances in the next frame. A tween completes on the step
// where its elapsed time reaches its duration; a zero-length tween completes
// on its first step. World::Reset discards every tween without callbacks.
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_sequence.h"

namespace Engine {

class Object;
class Transform;

class Tweens {
 public:
  // Transform tweens: linked to the transform's object; its destruction kills them.
  /// World position to `end` over `duration` seconds (z unchanged).
  static TweenHandle Move(Transform& t, Vector2 end, float duration);
  /// Local position to `end`.
  static TweenHandle MoveLocal(Transform& t, Vector2 end, float duration);
  /// Local scale to `end`.
  static TweenHandle Scale(Transform& t, Vector2 end, float duration);
  /// Local scale to (end, end).
  static TweenHandle Scale(Transform& t, float end, float duration);
  /// Shakes the local scale around its start: offsets up to `punch`, `vibrato` oscillations that
  /// die away, swings below the start scaled by `elasticity` (0..1). Ends exactly at the start.
  static TweenHandle PunchScale(Transform& t, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1.f);
  /// Local z rotation to `endDegrees` (no wrapping: 0 to 720 turns twice).
  static TweenHandle RotateTo(Transform& t, float endDegrees, float duration);
  /// Local z rotation by `deltaDegrees` from where it is; with LoopType::Incremental it keeps turning.
  static TweenHandle RotateBy(Transform& t, float deltaDegrees, float duration);

  // Generic tweens through a getter and a setter (UI anchored positions, alphas, camera size...).
  // The getter is read once, at start. Not linked: use SetLink when the setter reaches into an object.
  static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
  /// Colours interpolate per channel, alpha included.
  static TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
  /// An alpha from its current value to `endAlpha` (same as the float To, named for reading).
  static TweenHandle Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                          float duration);
  /// A number from `from` to `to`, handed to `onStep` after every step (the exact `to` at the end).
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onStep);

  /// An empty sequence to fill with Append, Join, Insert and callbacks.
  static TweenSequence CreateSequence();

  /// Kills every tween linked to `target` (optionally completing them first); returns how many.
  static int KillAll(const Object* target, bool complete = false);
  /// Kills every tween; OnKill callbacks run.
  static int KillAll();
  /// True when a live tween is linked to `target`.
  static bool IsTweening(const Object* target);
  /// Live tweens playing on their own (tweens inside sequences are not counted).
  static int ActiveCount();

  /// Advances every tween by one frame. The frame loop calls this; tests may too.
  static void Step(float scaledSeconds, float unscaledSeconds);
  /// Discards every tween without running callbacks (World::Reset does this).
  static void Reset();
};

}  // namespace Engine
