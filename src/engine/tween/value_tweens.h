#pragma once
// Engine-internal: tweens of one value through a getter and a setter, and the scale punch.
#include <cmath>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_core.h"

namespace Engine::TweenDetail {

// Arithmetic the value tweens need, for every value kind they carry.
inline float Plus(float a, float b) { return a + b; }
inline Vector2 Plus(Vector2 a, Vector2 b) { return a + b; }
inline Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Minus(float a, float b) { return a - b; }
inline Vector2 Minus(Vector2 a, Vector2 b) { return a - b; }
inline Color Minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Times(float a, float s) { return a * s; }
inline Vector2 Times(Vector2 a, float s) { return a * s; }
inline Color Times(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

/// a at 0, exactly b at 1, unclamped between (Back curves overshoot).
template <typename T>
T Mix(T a, T b, float e) {
  if (e == 0.f) return a;
  if (e == 1.f) return b;
  return Plus(a, Times(Minus(b, a), e));
}

template <typename T>
class ValueTween : public TweenCore {
 public:
  std::function<T()> Get;
  std::function<void(T)> Set;
  T From{};
  T To{};
  /// When set, To is From + By, read at start.
  bool Relative = false;
  T By{};

 protected:
  void Startup() override {
    if (Get) From = Get();
    if (Relative) To = Plus(From, By);
  }
  void ApplyCycle(int cycle, double local) override {
    T a = From;
    T b = To;
    if (Loop == LoopType::Incremental && cycle > 0) {
      T step = Minus(To, From);
      a = Plus(From, Times(step, static_cast<float>(cycle)));
      b = Plus(a, step);
    }
    if (Set) Set(Mix(a, b, Progress(cycle, local)));
  }
};

class PunchScaleTween : public TweenCore {
 public:
  Transform* Subject = nullptr;  // guarded by the link to its object
  Vector2 Punch;
  int Vibrato = 10;
  float Elasticity = 1.f;

 protected:
  void Startup() override { _start = Subject->LocalScale(); }
  void ApplyCycle(int cycle, double local) override {
    float u = Progress(cycle, local);
    if (u >= 1.f || u <= 0.f) {
      Subject->SetLocalScale(_start);
      return;
    }
    // `Vibrato` sine periods under a linearly dying envelope; swings below the start are
    // softened by the elasticity, so 0 only ever grows.
    float wave = std::sin(u * static_cast<float>(Vibrato) * 2.f * Mathf::PI);
    if (wave < 0.f) wave *= Elasticity;
    Subject->SetLocalScale(_start + Punch * (wave * (1.f - u)));
  }

 private:
  Vector2 _start{1, 1};
};

}  // namespace Engine::TweenDetail
