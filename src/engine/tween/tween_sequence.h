#pragma once
// A timeline of tweens, intervals and callbacks played as one tween.
// Build it right after creation: additions after its first step are refused.
// A tween placed in a sequence stops playing on its own; the sequence drives it
// (its loops, delay and callbacks still apply inside). Items that start at the
// same time run in the order they were added; a nested tween reads its start
// values when the sequence's time first reaches it.
#include <functional>

#include "engine/tween/tween_handle.h"

namespace Engine {

class TweenSequence : public TweenHandle {
 public:
  TweenSequence() = default;
  explicit TweenSequence(std::weak_ptr<TweenDetail::TweenCore> core) : TweenHandle(std::move(core)) {}

  /// Places the tween at the current end of the sequence.
  TweenSequence& Append(const TweenHandle& tween);
  /// Places the tween at the start time of the item added last (so both run together).
  TweenSequence& Join(const TweenHandle& tween);
  /// Places the tween at `atSeconds` from the sequence's start.
  TweenSequence& Insert(float atSeconds, const TweenHandle& tween);
  /// Lengthens the sequence by `seconds` of nothing.
  TweenSequence& AppendInterval(float seconds);
  /// Calls `fn` when the sequence's time reaches its current end.
  TweenSequence& AppendCallback(std::function<void()> fn);
  /// Calls `fn` when the sequence's time reaches `atSeconds` (each loop, when played forwards).
  TweenSequence& InsertCallback(float atSeconds, std::function<void()> fn);

  /// Seconds from the start to the end of the last item (one loop).
  float TimelineLength() const;
};

}  // namespace Engine
