/*
 * Samples keyed curves and sprite tracks at a given time. Both lookups rely on time order, which
 * the clip's constructor establishes once before the data is shared as const.
 */
#include "engine/render/animation_clip.h"

#include <algorithm>

namespace Engine {

float ClipCurve::Evaluate(float t) const {
  if (Keys.empty()) return 0.f;
  if (t <= Keys.front().Time) return Keys.front().Value;
  if (t >= Keys.back().Time) return Keys.back().Value;
  // The early returns leave t between the first and last key, so `next` has a key on both sides.
  // Keys (0, 1) and (2, 3) at t = 0.5 give 1 + 2 * 0.25 = 1.5.
  auto next = std::upper_bound(Keys.begin(), Keys.end(), t, [](float v, const Keyframe& k) { return v < k.Time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (Interpolation == CurveInterpolation::Step || b.Time <= a.Time) return a.Value;
  return a.Value + (b.Value - a.Value) * ((t - a.Time) / (b.Time - a.Time));
}

SpriteRef SpriteTrack::At(float t) const {
  if (Frames.empty()) return nullptr;
  SpriteRef shown = Frames.front().Frame;
  for (const SpriteFrame& f : Frames) {
    if (f.Time > t) break;
    shown = f.Frame;
  }
  return shown;
}

AnimationClip::AnimationClip(AnimationClipDef def) : _def(std::move(def)) {
  // Clamped first, because std::clamp on the event times below needs an upper bound of at least 0.
  _def.Length = std::max(_def.Length, 0.f);
  auto byTime = [](const auto& a, const auto& b) { return a.Time < b.Time; };
  for (ClipCurve& c : _def.Curves) std::stable_sort(c.Keys.begin(), c.Keys.end(), byTime);
  for (SpriteTrack& s : _def.SpriteTracks) std::stable_sort(s.Frames.begin(), s.Frames.end(), byTime);
  for (AnimationEvent& e : _def.Events) e.Time = std::clamp(e.Time, 0.f, _def.Length);
  std::stable_sort(_def.Events.begin(), _def.Events.end(), byTime);
}

AnimationClipRef AnimationClip::Create(AnimationClipDef def) {
  return std::make_shared<const AnimationClip>(std::move(def));
}

}  // namespace Engine
