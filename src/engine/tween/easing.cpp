/*
 * Maps a tween's progress to an eased fraction, and converts curve identifiers to and from their
 * names. Evaluate pins both ends before choosing a formula, while Name and TryParse search one
 * shared table, so a new curve needs both a case and a table entry.
 */
#include "engine/tween/easing.h"

#include <cmath>

namespace Engine::Easing {

namespace {

constexpr float HALF_PI = 1.57079632679f;

// Four parabolas that meet at height 1. N is D squared, so at t = 1/D the first gives exactly N /
// (D * D) = 1, and the second gives 0.25 + 0.75 = 1 there.
float OutBounce(float t) {
  constexpr float N = 7.5625f;
  constexpr float D = 2.75f;
  if (t < 1.f / D) return N * t * t;
  if (t < 2.f / D) {
    t -= 1.5f / D;
    return N * t * t + 0.75f;
  }
  if (t < 2.5f / D) {
    t -= 2.25f / D;
    return N * t * t + 0.9375f;
  }
  t -= 2.625f / D;
  return N * t * t + 0.984375f;
}

struct NamedEase {
  Ease Value;
  const char* Name;
};

constexpr NamedEase NAMES[] = {
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},     {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},     {Ease::InQuad, "InQuad"},     {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},   {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},   {Ease::InQuart, "InQuart"},   {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

// Progress outside 0 to 1 is clamped, and a NaN fails the first comparison and gives 0. Only the
// Back curves use s.
float Evaluate(Ease ease, float t, float s) {
  // The exact ends matter: a tween that lands on 1 must set its end value, not a neighbour.
  if (!(t > 0.f)) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * HALF_PI);
    case Ease::OutSine: return std::sin(t * HALF_PI);
    case Ease::InOutSine: return -(std::cos(2.f * HALF_PI * t) - 1.f) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1.f - t;
      return 1.f - u * u * u;
    }
    case Ease::InOutCubic: {
      // The factor 4 makes the halves meet: 4 * 0.5^3 = 0.5 from either side.
      if (t < 0.5f) return 4.f * t * t * t;
      float u = 1.f - t;
      return 1.f - 4.f * u * u * u;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = 1.f - t;
      return 1.f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.f * t * t * t * t;
      float u = 1.f - t;
      return 1.f - 8.f * u * u * u * u;
    }
    // Goes below 0 while t < s / (s + 1). With s = 1 and t = 0.25 the result is 0.0625 * (0.5 - 1)
    // = -0.03125.
    case Ease::InBack: return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack: {
      float u = t - 1.f;
      return 1.f + u * u * ((s + 1.f) * u + s);
    }
    case Ease::InOutBack: {
      // Same shape scaled into each half; the usual 1.525 keeps the overshoot of a half-length curve.
      float k = s * 1.525f;
      if (t < 0.5f) {
        float u = 2.f * t;
        return 0.5f * u * u * ((k + 1.f) * u - k);
      }
      // Runs from -1 to 0 over the second half, mirroring the first so that the overshoot lies
      // above 1.
      float u = 2.f * t - 2.f;
      return 0.5f * (u * u * ((k + 1.f) * u + k) + 2.f);
    }
    case Ease::InBounce: return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half rescales t to the full 0 to 1 range; both give 0.5 at the midpoint.
      return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t)) : 0.5f * (1.f + OutBounce(2.f * t - 1.f));
  }
  return t;
}

const char* Name(Ease ease) {
  for (const auto& n : NAMES)
    if (n.Value == ease) return n.Name;
  // Agrees with Evaluate, which treats an unlisted value as linear.
  return "Linear";
}

// Matches the whole name, case included; out keeps its old value when nothing matches.
bool TryParse(std::string_view name, Ease& out) {
  for (const auto& n : NAMES) {
    if (name == n.Name) {
      out = n.Value;
      return true;
    }
  }
  return false;
}

}  // namespace Engine::Easing
