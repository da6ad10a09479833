/*
 * Computes vector, colour, rectangle, gradient and scalar helpers. Color::Lerp, SmoothStep and
 * Gradient::Evaluate clamp their parameter to 0..1 first. Gradient sorts its keys at construction,
 * and Evaluate relies on that order to find the pair around a time. DeltaAngle and PingPong both
 * build on Repeat.
 */
#include "engine/core/math.h"

namespace Engine {

Vector2 Vector2::MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
  Vector2 d = target - cur;
  float dist = d.Magnitude();
  // Returning here avoids overshoot and a division by zero. From (0,0) to (3,4) with maxDelta 1,
  // the distance is 5 and the result (0.6, 0.8).
  if (dist <= maxDelta || dist == 0.f) return target;
  return cur + d / dist * maxDelta;
}

float Vector2::SignedAngle(Vector2 a, Vector2 b) {
  float ang = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
  return ang * Mathf::Rad2Deg;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rect Rect::Union(const Rect& a, const Rect& b) {
  Vector2 mn{std::min(a.x, b.x), std::min(a.y, b.y)};
  Vector2 mx{std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)};
  return FromMinMax(mn, mx);
}

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::sort(_keys.begin(), _keys.end(), [](const Key& x, const Key& y) { return x.Time < y.Time; });
}

Color Gradient::Evaluate(float t) const {
  if (_keys.empty()) return Color::White();
  t = Mathf::Clamp01(t);
  if (t <= _keys.front().Time) return _keys.front().Value;
  if (t >= _keys.back().Time) return _keys.back().Value;
  for (size_t i = 1; i < _keys.size(); ++i) {
    if (t <= _keys[i].Time) {
      const Key& a = _keys[i - 1];
      const Key& b = _keys[i];
      float span = b.Time - a.Time;
      // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
      return Color::Lerp(a.Value, b.Value, span > 0 ? (t - a.Time) / span : 1.f);
    }
  }
  return _keys.back().Value;
}

namespace Mathf {

double RoundHalfEven(double v) {
  double f = std::floor(v);
  double diff = v - f;
  if (diff > 0.5) return f + 1.0;
  if (diff < 0.5) return f;
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

int RoundToInt(float v) { return static_cast<int>(RoundHalfEven(static_cast<double>(v))); }

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.f);
  // From 10 to 350, Repeat gives 340, which becomes -20; exactly 180 stays positive.
  if (d > 180.f) d -= 360.f;
  return d;
}

// Flooring wraps negatives upwards: -30 with length 360 gives 330. The length must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // With length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}

}  // namespace Mathf
}  // namespace Engine
