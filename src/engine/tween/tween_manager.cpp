/*
 * Owns the tweens that play on their own and advances them when the frame loop raises its tween
 * event. Step moves tweens by the frame time through Goto and kills those that are done; Compact
 * later drops killed and nested ones from the list. Callbacks may add, kill or reset tweens
 * midway, so _stepping holds Compact back until the outermost step is over.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"

namespace Engine::TweenDetail {

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

TweenManager::TweenManager()
    : _tweenHook(FrameLoop::OnTweens(), [this](float scaled, float unscaled) { Step(scaled, unscaled); }),
      _resetHook(World::OnReset(), [this]() { Reset(); }) {}

TweenHandle TweenManager::Add(TweenPtr tween) {
  TweenHandle handle{std::weak_ptr<TweenCore>(tween)};
  _tweens.push_back(std::move(tween));
  return handle;
}

void TweenManager::Step(float scaledSeconds, float unscaledSeconds) {
  ++_stepping;
  // Tweens made by callbacks during this step join the list behind `count` and wait a frame.
  size_t count = _tweens.size();
  // The second bound matters when a callback calls Reset, which empties the list during the loop.
  for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
    // A copy, not a reference: a callback may add a tween and reallocate the list, or clear it
    // while this tween is still running.
    TweenPtr tween = _tweens[i];
    if (tween->Killed || tween->Nested) continue;
    if (tween->Paused) {
      // Goto does the link check for moving tweens; a paused one does not get there, so it is
      // checked here.
      if (tween->TargetGone()) tween->Kill();
      continue;
    }
    tween->Prepare();
    double dt = tween->Unscaled ? unscaledSeconds : scaledSeconds;
    bool done = tween->Goto(tween->Position + dt);
    if (done && !tween->Killed) tween->Kill();
  }
  --_stepping;
  Compact();
}

int TweenManager::KillAll(const Object* target, bool complete) {
  if (!target) return 0;
  ObjectId id = target->Id();
  // Hits are gathered first because Complete and Kill run callbacks that may change _tweens. The
  // returned count is the number gathered, even if one hit's callback kills another.
  std::vector<TweenPtr> hits;
  for (const auto& t : _tweens)
    if (!t->Killed && !t->Nested && t->Target == id) hits.push_back(t);
  for (const auto& t : hits) {
    if (complete) {
      t->Complete();
    } else {
      t->Kill();
    }
  }
  Compact();
  return static_cast<int>(hits.size());
}

int TweenManager::KillAll() {
  std::vector<TweenPtr> all;
  for (const auto& t : _tweens)
    if (!t->Killed && !t->Nested) all.push_back(t);
  for (const auto& t : all) t->Kill();
  Compact();
  return static_cast<int>(all.size());
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  ObjectId id = target->Id();
  return std::any_of(_tweens.begin(), _tweens.end(),
                     [&](const TweenPtr& t) { return !t->Killed && !t->Nested && t->Target == id; });
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(_tweens.begin(), _tweens.end(), [](const TweenPtr& t) { return !t->Killed && !t->Nested; }));
}

void TweenManager::Reset() {
  auto all = std::move(_tweens);
  _tweens.clear();
  for (auto& t : all) t->Discard();
}

void TweenManager::Compact() {
  // Erasing during a step would shift later tweens under Step's index and make it skip some.
  if (_stepping > 0) return;
  std::erase_if(_tweens, [](const TweenPtr& t) { return t->Killed || t->Nested; });
}

}  // namespace Engine::TweenDetail
