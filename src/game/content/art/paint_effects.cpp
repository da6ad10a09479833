// Short effects on the battlefield, painted frame by frame: a dust puff where a flying
// unit hits the ground, a star of sparks on a hit, a cloud of smoke where a unit or
// building is destroyed, and a licking flame for burning buildings.
#include <cmath>

#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

namespace {

constexpr Color DUST = Color::Hex(0xD8C3A0);
constexpr Color DUST_DARK = Color::Hex(0xA88E68);
constexpr Color SPARK = Color::Hex(0xFFF1A8);
constexpr Color SPARK_HOT = Color::Hex(0xFFB23A);
constexpr Color SMOKE = Color::Hex(0x8C8790);
constexpr Color SMOKE_DARK = Color::Hex(0x5C5762);
constexpr Color FLAME = Color::Hex(0xFF8A1E);
constexpr Color FLAME_CORE = Color::Hex(0xFFE36A);
constexpr Color FLAME_RED = Color::Hex(0xE0401B);

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Puffs spread along the ground and fade.
void PaintDust(Painter& p, float t) {
  float fade = 1.f - 0.45f * t * t;
  for (int i = -2; i <= 2; ++i) {
    float r = 14 + 10 * t + (i == 0 ? 6 : 0);
    Vector2 c{i * (12 + 26 * t), 14 + 10 * t - std::abs(i) * 3.f};
    p.Fill(Shape::Circle(c, r), Brush::Radial(c + Vector2{-r * 0.3f, r * 0.3f}, r, Faded(DUST, fade), Faded(DUST_DARK, fade * 0.8f)), 3);
  }
}

// A star that flares and shrinks, with sparks flying out.
void PaintSpark(Painter& p, float t) {
  float fade = 1.f - 0.4f * t;
  float outer = 20 + 14 * std::sin(t * 3.14159f);
  p.Fill(Shape::Star({0, 0}, 6, outer, outer * 0.4f), Brush::Radial({0, 0}, outer, Faded(Color::White(), fade), Faded(SPARK_HOT, fade)), 1);
  for (int i = 0; i < 6; ++i) {
    float a = (i * 60.f + 20) * Engine::Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    Vector2 at = d * (outer + 8 + 18 * t);
    p.Fill(Shape::Capsule(at, at + d * 8.f, 4), Faded(SPARK, fade));
  }
}

// Billowing smoke rising from the ground with a flash of fire at its heart at first.
void PaintSmoke(Painter& p, float t) {
  float fade = t < 0.2f ? 1.f : 1.f - 0.5f * (t - 0.2f) / 0.8f;
  static constexpr Vector2 PUFFS[] = {{-26, 18}, {24, 20}, {0, 34}, {-12, 56}, {14, 60}, {0, 82}};
  for (int i = 0; i < 6; ++i) {
    Vector2 c = PUFFS[i] * (0.55f + 0.6f * t) + Vector2{0, 20 * t};
    float r = (18 + (i % 3) * 4) * (0.6f + 0.7f * t);
    p.Fill(Shape::Circle(c, r), Brush::Radial(c + Vector2{-r * 0.35f, r * 0.35f}, r * 1.1f, Faded(SMOKE, fade), Faded(SMOKE_DARK, fade)), 3);
  }
  if (t < 0.35f) {
    float f = 1.f - t / 0.35f;
    p.Fill(Shape::Circle({0, 26}, 26 * f + 6), Brush::Radial({0, 26}, 30, Faded(FLAME_CORE, f), Faded(FLAME, f * 0.6f)), 4);
  }
}

// A flame whose tongues sway from frame to frame; it loops.
void PaintFire(Painter& p, float t) {
  float sway = std::sin(t * 6.2832f) * 6;
  auto tongue = [&](float x, float height, float width, Color outer, Color inner) {
    Shape s = Shape::Polygon({{x - width, 0}, {x - width * 0.7f, height * 0.5f}, {x + sway, height},
                              {x + width * 0.7f, height * 0.45f}, {x + width, 0}});
    p.Fill(s, Brush::Vertical(0, inner, height, outer), 2);
  };
  tongue(-14, 46 + 8 * std::sin(t * 6.2832f + 1), 14, FLAME_RED, FLAME);
  tongue(14, 42 + 8 * std::cos(t * 6.2832f), 13, FLAME_RED, FLAME);
  tongue(0, 64 + 6 * std::sin(t * 6.2832f + 2), 18, FLAME, FLAME_CORE);
  p.Fill(Shape::Ellipse({0, 6}, 24, 8), Faded(FLAME_CORE, 0.9f), 3);
}

struct EffectCanvas {
  int Width, Height;
  Vector2 Origin;  ///< Design origin in pixels.
  Vector2 Pivot;
};

EffectCanvas CanvasOf(EffectLook look) {
  switch (look) {
    case EffectLook::Dust: return {160, 72, {80, 4}, {0.5f, 0.05f}};
    case EffectLook::Spark: return {112, 112, {56, 56}, {0.5f, 0.5f}};
    case EffectLook::Smoke: return {160, 192, {80, 4}, {0.5f, 0.02f}};
    case EffectLook::Fire: return {80, 96, {40, 4}, {0.5f, 0.04f}};
  }
  return {64, 64, {32, 32}, {0.5f, 0.5f}};
}

}  // namespace

int EffectFrameCount(EffectLook look) {
  switch (look) {
    case EffectLook::Dust: return 5;
    case EffectLook::Spark: return 4;
    case EffectLook::Smoke: return 7;
    case EffectLook::Fire: return 4;
  }
  return 1;
}

Artwork PaintEffectFrame(EffectLook look, int frame) {
  EffectCanvas canvas = CanvasOf(look);
  Painter p(canvas.Width, canvas.Height);
  p.SetView(canvas.Origin, 1);
  int count = EffectFrameCount(look);
  // Frames spread over the cycle; the removal of a one-shot effect ends its last, faded frame.
  float t = static_cast<float>(frame) / static_cast<float>(count);
  switch (look) {
    case EffectLook::Dust: PaintDust(p, t); break;
    case EffectLook::Spark: PaintSpark(p, t); break;
    case EffectLook::Smoke: PaintSmoke(p, t); break;
    case EffectLook::Fire: PaintFire(p, t); break;
  }
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = canvas.Pivot;
  return art;
}

}  // namespace Project::Content
