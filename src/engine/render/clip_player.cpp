#include "engine/render/clip_player.h"

#include <cmath>

namespace Engine {

namespace {
// Frame times add up in float steps; an event exactly on a frame boundary must not
// slip to the next frame because the sum landed a hair short.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

void ClipPlayer::Start(AnimationClipRef clip, float normalizedTime) {
  _clip = std::move(clip);
  double len = _clip ? _clip->Length() : 0.0;
  _time = std::max(0.0, static_cast<double>(normalizedTime)) * len;
  _includeStart = true;
}

float ClipPlayer::NormalizedTime() const {
  if (!_clip) return 0.f;
  double len = _clip->Length();
  return len > 0 ? static_cast<float>(_time / len) : 1.f;
}

float ClipPlayer::SampleTime() const {
  if (!_clip) return 0.f;
  double len = _clip->Length();
  if (len <= 0) return 0.f;
  if (!_clip->IsLooping()) return static_cast<float>(std::min(_time, len));
  return static_cast<float>(std::fmod(_time, len));
}

void ClipPlayer::Advance(double seconds, std::vector<AnimationEvent>& fired) {
  if (!_clip) return;
  double from = _time;
  double to = _time + std::max(seconds, 0.0);
  bool includeStart = _includeStart;
  _includeStart = false;
  _time = to;
  const auto& events = _clip->Events();
  if (events.empty()) return;
  double len = _clip->Length();
  auto passed = [&](double at) {
    bool afterFrom = includeStart ? at + TIME_EPSILON >= from : at > from + TIME_EPSILON;
    return afterFrom && at <= to + TIME_EPSILON;
  };
  if (!_clip->IsLooping() || len <= 0) {
    for (const AnimationEvent& e : events)
      if (passed(e.Time)) fired.push_back(e);
    return;
  }
  // Each loop is one pass over the event list; the loops the step spans fire in order.
  long long first = static_cast<long long>(std::floor(from / len)) - 1;
  long long last = static_cast<long long>(std::floor((to + TIME_EPSILON) / len));
  for (long long k = std::max(first, 0LL); k <= last; ++k)
    for (const AnimationEvent& e : events)
      if (passed(k * len + e.Time)) fired.push_back(e);
}

}  // namespace Engine
