#pragma once
// Engine-internal: the list of tweens playing on their own, stepped once per frame.
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween_core.h"

namespace Engine::TweenDetail {

class TweenManager {
 public:
  /// The one manager; its first use hooks it into the frame loop and the world reset.
  static TweenManager& Get();

  /// Starts playing a new tween; it first advances at the next step.
  TweenHandle Add(TweenPtr tween);
  void Step(float scaledSeconds, float unscaledSeconds);
  int KillAll(const Object* target, bool complete);
  int KillAll();
  bool IsTweening(const Object* target) const;
  int ActiveCount() const;
  void Reset();

 private:
  TweenManager();
  void Compact();

  std::vector<TweenPtr> _tweens;
  int _stepping = 0;
  Subscription _tweenHook;
  Subscription _resetHook;
};

}  // namespace Engine::TweenDetail
