/*
 * Turns a few points and colours into functions that give a colour for any position, along with
 * the mixing helpers they rest on. The factories work out their constants once and capture them by
 * value, so a brush does not depend on its arguments staying alive.
 */
#include "game/content/art/brush.h"

#include <algorithm>

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

Brush::Brush(const Color& color) : _color(color), _solid(true) {}

Brush Brush::Linear(Vector2 a, const Color& from, Vector2 b, const Color& to) {
  Vector2 ab = b - a;
  // The floor avoids dividing by zero when a and b coincide; the dot product is then 0, which
  // gives `from` everywhere.
  float len2 = std::max(ab.SqrMagnitude(), 1e-6f);
  return Brush([=](Vector2 p) { return Tone::Mix(from, to, Vector2::Dot(p - a, ab) / len2); });
}

Brush Brush::Vertical(float y0, const Color& bottom, float y1, const Color& top) {
  return Linear({0, y0}, bottom, {0, y1}, top);
}

Brush Brush::Radial(Vector2 centre, float radius, const Color& inner, const Color& outer) {
  float r = std::max(radius, 1e-3f);
  return Brush([=](Vector2 p) { return Tone::Mix(inner, outer, (p - centre).Magnitude() / r); });
}

Brush Brush::Along(Vector2 a, Vector2 b, Engine::Gradient gradient) {
  Vector2 ab = b - a;
  float len2 = std::max(ab.SqrMagnitude(), 1e-6f);
  return Brush([=, g = std::move(gradient)](Vector2 p) { return g.Evaluate(Vector2::Dot(p - a, ab) / len2); });
}

Brush Brush::Shaded(const Color& base, Vector2 lit, float radius, float strength) {
  Color light = Tone::Lighter(base, strength);
  Color dark = Tone::Darker(base, strength);
  float r = std::max(radius, 1e-3f);
  return Brush([=](Vector2 p) {
    float t = std::clamp((p - lit).Magnitude() / r, 0.f, 1.f);
    // The base colour sits at half the radius: t = 0.25 is halfway from light to base, t = 0.75
    // halfway from base to dark.
    return t < 0.5f ? Tone::Mix(light, base, t * 2.f) : Tone::Mix(base, dark, (t - 0.5f) * 2.f);
  });
}

namespace Tone {
Color Mix(const Color& a, const Color& b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Lighter(const Color& c, float t) { return Mix(c, Color(1, 1, 1, c.a), t); }
Color Darker(const Color& c, float t) { return Mix(c, Color(0, 0, 0, c.a), t); }
// The offsets keep even a black fill slightly warm, at (0.05, 0.03, 0.03). Alpha is 1 whatever the
// fill had.
Color Ink(const Color& c) {
  Color deep = Darker(c, 0.72f);
  return {deep.r * 0.9f + 0.05f, deep.g * 0.85f + 0.03f, deep.b * 0.8f + 0.03f, 1.f};
}
}  // namespace Tone

}  // namespace Project::Content
