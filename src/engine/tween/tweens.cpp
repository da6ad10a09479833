/*
 * Creates tweens and hands them to TweenManager, which owns them while the caller gets a weak
 * handle. Most creators go through Start, which fills a ValueTween with a getter, a setter, an end
 * value and a length; RotateBy, PunchScale and CreateSequence set up their own objects because
 * they need other fields or another type. The remaining functions pass straight through to the
 * manager.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace Engine {

using namespace TweenDetail;

namespace {

template <typename T>
TweenHandle Start(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                  const Object* link = nullptr) {
  auto tween = std::make_shared<ValueTween<T>>();
  tween->Get = std::move(get);
  tween->Set = std::move(set);
  tween->To = end;
  // A negative length becomes 0, which Goto treats as finished on the first step past the delay.
  tween->Duration = std::max(0.f, duration);
  // Without a link Target keeps its default, so TargetGone stays false and KillAll for an object
  // does not find the tween.
  if (link) tween->Target = link->Id();
  return TweenManager::Get().Add(std::move(tween));
}

}  // namespace

TweenHandle Tweens::Move(Transform& t, Vector2 end, float duration) {
  // The lambdas hold a raw pointer, so the link passed to Start is essential: Goto checks it
  // before Startup and ApplyCycle and kills the tween once the object is gone. The other Transform
  // tweens depend on their link in the same way.
  Transform* p = &t;
  return Start<Vector2>([p] { return p->Position(); }, [p](Vector2 v) { p->SetPosition(v); }, end, duration,
                        &t.GetGameObject());
}

TweenHandle Tweens::MoveLocal(Transform& t, Vector2 end, float duration) {
  Transform* p = &t;
  return Start<Vector2>([p] { return p->LocalPosition(); }, [p](Vector2 v) { p->SetLocalPosition(v); }, end, duration,
                        &t.GetGameObject());
}

TweenHandle Tweens::Scale(Transform& t, Vector2 end, float duration) {
  Transform* p = &t;
  return Start<Vector2>([p] { return p->LocalScale(); }, [p](Vector2 v) { p->SetLocalScale(v); }, end, duration,
                        &t.GetGameObject());
}

TweenHandle Tweens::Scale(Transform& t, float end, float duration) { return Scale(t, Vector2{end, end}, duration); }

TweenHandle Tweens::PunchScale(Transform& t, Vector2 punch, float duration, int vibrato, float elasticity) {
  auto tween = std::make_shared<PunchScaleTween>();
  tween->Subject = &t;
  tween->Punch = punch;
  // Out-of-range shape values are pulled in: a vibrato of 0 or -3 becomes 1, and an elasticity of
  // 1.5 becomes 1.
  tween->Vibrato = std::max(1, vibrato);
  tween->Elasticity = Mathf::Clamp01(elasticity);
  tween->Duration = std::max(0.f, duration);
  tween->EaseType = Ease::Linear;  // the shape is in the wave; an ease would only bend its timing
  tween->Target = t.GetGameObject().Id();
  return TweenManager::Get().Add(std::move(tween));
}

TweenHandle Tweens::RotateTo(Transform& t, float endDegrees, float duration) {
  Transform* p = &t;
  // Interpolates plain degrees, so the turn follows the numbers and not the shorter way: from 350
  // to 10 it goes back through 340 degrees.
  return Start<float>([p] { return p->LocalRotation(); }, [p](float v) { p->SetLocalRotation(v); }, endDegrees,
                      duration, &t.GetGameObject());
}

TweenHandle Tweens::RotateBy(Transform& t, float deltaDegrees, float duration) {
  auto tween = std::make_shared<ValueTween<float>>();
  Transform* p = &t;
  tween->Get = [p] { return p->LocalRotation(); };
  tween->Set = [p](float v) { p->SetLocalRotation(v); };
  // The end angle cannot be worked out here, because the start is read only when the delay is
  // over. Storing the change instead means that a turn by 90 ends at 120 if the object stands at
  // 30 by then.
  tween->Relative = true;
  tween->By = deltaDegrees;
  tween->Duration = std::max(0.f, duration);
  tween->Target = t.GetGameObject().Id();
  return TweenManager::Get().Add(std::move(tween));
}

TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return Start<float>(std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
  return Start<Vector2>(std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return Start<Color>(std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                         float duration) {
  return Start<float>(std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onStep) {
  // The getter returns the fixed `from`, so the number starts there whatever onStep did before;
  // onStep takes the setter's place.
  return Start<float>([from] { return from; }, std::move(onStep), to, duration);
}

TweenSequence Tweens::CreateSequence() {
  auto seq = std::make_shared<SequenceCore>();
  // The sequence joins the list while still empty. Its first step locks it, and with length 0 it
  // would also complete there, so it has to be filled before the next tween stage.
  TweenManager::Get().Add(seq);
  return TweenSequence(std::weak_ptr<TweenCore>(seq));
}

// With `complete`, the tweens go to their end values and run OnComplete before OnKill; otherwise
// they stop where they are.
int Tweens::KillAll(const Object* target, bool complete) { return TweenManager::Get().KillAll(target, complete); }
int Tweens::KillAll() { return TweenManager::Get().KillAll(); }
bool Tweens::IsTweening(const Object* target) { return TweenManager::Get().IsTweening(target); }
int Tweens::ActiveCount() { return TweenManager::Get().ActiveCount(); }
void Tweens::Step(float scaledSeconds, float unscaledSeconds) {
  // Runs in addition to the frame loop's own step, so calling it during a normal frame advances
  // the tweens twice.
  TweenManager::Get().Step(scaledSeconds, unscaledSeconds);
}
void Tweens::Reset() { TweenManager::Get().Reset(); }

}  // namespace Engine
