/*
 * Passes calls on a handle to the tween behind it, if there still is one. Methods that need the
 * tween lock the weak pointer for the length of the call, so it cannot be freed halfway; if the
 * lock fails, setters just return the handle for chaining and queries give zero or false. A killed
 * tween can still be held elsewhere for a while, so several methods check Killed too.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/tween/tween_core.h"

namespace Engine {

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
  if (auto c = Core()) {
    c->EaseType = ease;
    c->Overshoot = overshoot;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto c = Core()) {
    // Any negative count is stored as -1 and 0 becomes 1.
    c->Loops = loops < 0 ? -1 : std::max(loops, 1);
    c->Loop = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto c = Core()) c->Delay = std::max(0.f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
  if (auto c = Core()) c->Unscaled = unscaledTime;
  return *this;
}

TweenHandle& TweenHandle::SetLink(const Object* target) {
  // Null puts back the default id, as on a tween that was not linked.
  if (auto c = Core()) c->Target = target ? target->Id() : ObjectId{};
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  // Kill and Discard empty the callbacks; a killed tween takes no new ones, which would keep their
  // captures alive with it.
  if (auto c = Core(); c && !c->Killed) c->OnStartFn = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  if (auto c = Core(); c && !c->Killed) c->OnUpdateFn = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto c = Core(); c && !c->Killed) c->OnCompleteFn = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
  if (auto c = Core(); c && !c->Killed) c->OnKillFn = std::move(fn);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  auto c = Core();
  if (!c) return;
  if (complete) {
    c->Complete();
  } else {
    c->Kill();
  }
}

void TweenHandle::Complete() {
  if (auto c = Core()) c->Complete();
}

void TweenHandle::Pause() {
  if (auto c = Core()) c->Paused = true;
}

void TweenHandle::Play() {
  if (auto c = Core()) c->Paused = false;
}

bool TweenHandle::IsActive() const {
  auto c = Core();
  return c && !c->Killed;
}

bool TweenHandle::IsPlaying() const {
  auto c = Core();
  return c && !c->Killed && !c->Paused;
}

float TweenHandle::Duration(bool includeLoops) const {
  auto c = Core();
  if (!c || c->Killed) return 0.f;
  // A sequence has no Duration before Prepare. The call also closes it to additions, so ask for
  // the length after building it.
  c->Prepare();
  if (!includeLoops) return static_cast<float>(c->Duration);
  if (c->Loops < 0) return -1.f;
  return static_cast<float>(c->Duration * c->Loops);
}

float TweenHandle::Elapsed() const {
  auto c = Core();
  if (!c) return 0.f;
  // Position includes the delay: with a 1 s delay, position 0.4 reads 0 and 1.5 reads 0.5.
  return static_cast<float>(std::max(0.0, c->Position - c->Delay));
}

bool TweenHandle::operator==(const TweenHandle& o) const {
  // Compares ownership instead of locked pointers, so handles to two different expired tweens stay
  // unequal, while two empty handles are equal.
  return !_core.owner_before(o._core) && !o._core.owner_before(_core);
}

}  // namespace Engine
