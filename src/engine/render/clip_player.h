#pragma once
// Playback position in one clip: advances time (unbounded; looping clips wrap when
// sampled) and lists the events passed on the way, exactly once per pass.
#include <vector>

#include "engine/render/animation_clip.h"

namespace Engine {

class ClipPlayer {
 public:
  ClipPlayer() = default;
  /// Starts `clip` at `normalizedTime` (0 = start). Events at the start point fire on the next Advance.
  void Start(AnimationClipRef clip, float normalizedTime = 0.f);
  /// Moves forward by `seconds` (negative is taken as 0) and appends the events passed to `fired`.
  void Advance(double seconds, std::vector<AnimationEvent>& fired);

  const AnimationClipRef& Clip() const { return _clip; }
  /// Seconds since the start (keeps growing past the end, also for looping clips).
  double Time() const { return _time; }
  /// Time over length: its whole part counts completed loops. 1 for a zero-length clip.
  float NormalizedTime() const;
  /// The time to sample the pose at: wrapped for loops, held at the end otherwise.
  float SampleTime() const;
  bool HasClip() const { return _clip != nullptr; }

 private:
  AnimationClipRef _clip;
  double _time = 0;
  bool _includeStart = true;
};

}  // namespace Engine
