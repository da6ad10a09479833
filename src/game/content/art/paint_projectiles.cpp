// What the ranged kinds shoot besides arrows: bullets, rockets and the wizard's magic
// ball, drawn facing +x around their centre.
#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

namespace {
constexpr Color BRASS = Color::Hex(0xE2B04A);
constexpr Color SHOT_FLAME = Color::Hex(0xFF9F2E);
constexpr Color SHOT_FLAME_CORE = Color::Hex(0xFFF3A0);
constexpr Color MAGIC = Color::Hex(0xB57CFF);
constexpr Color MAGIC_CORE = Color::Hex(0xF3E8FF);

// Puts the pivot in the middle, so a projectile is placed and turned about its centre.
// PixelsPerUnit is left at the Artwork default.
Artwork Centred(Painter& p) {
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {0.5f, 0.5f};
  return art;
}
}  // namespace

Artwork PaintBullet() {
  Painter p(34, 14, 4);
  p.SetView({17, 7}, 1);
  // A short streak behind a brass slug.
  p.Fill(Shape::TaperedCapsule({-15, 0}, {2, 0}, 1, 4), Color(1, 0.95f, 0.7f, 0.55f));
  // The lighting comes from a circle around the slug's midpoint, x = 4, rather than from the slug
  // itself.
  PaintPart(p, Shape::Capsule({-2, 0}, {10, 0}, 4), LitBrush(Shape::Circle({4, 0}, 8), BRASS, 0.3f), 1.2f);
  return Centred(p);
}

Artwork PaintRocket() {
  Painter p(72, 30, 4);
  p.SetView({36, 15}, 1);
  // Exhaust flame, fins, body and warhead.
  p.Fill(Shape::TaperedCapsule({-34, 0}, {-18, 0}, 2, 8), SHOT_FLAME);
  p.Fill(Shape::TaperedCapsule({-28, 0}, {-18, 0}, 1, 4), SHOT_FLAME_CORE);
  for (float side : {-1.f, 1.f})
    PaintPart(p, Shape::Polygon({{-18, side * 4}, {-24, side * 12}, {-10, side * 5}}), Palette::STEEL_DARK, 1.5f);
  Shape body = Shape::Capsule({-17, 0}, {14, 0}, 11);
  PaintPart(p, body, LitBrush(body, Palette::STEEL, 0.3f), 2);
  p.Fill(Shape::Box({-6, -5.5f, 5, 11}), Color::Hex(0xD9544F));
  // The cone starts at x = 12, before the body's straight part ends at 14, so no gap shows between
  // them.
  Shape nose = Shape::Polygon({{12, -5.5f}, {28, 0}, {12, 5.5f}});
  PaintPart(p, nose, Color::Hex(0xD9544F), 2);
  return Centred(p);
}

Artwork PaintMagicBall() {
  Painter p(44, 44, 4);
  p.SetView({22, 22}, 1);
  // A translucent halo in nearly the same purple as MAGIC, reaching 19 of the 22 units to the edge
  // of the canvas.
  p.Fill(Shape::Circle({0, 0}, 19), Color(0.71f, 0.49f, 1, 0.3f));
  Shape ball = Shape::Circle({0, 0}, 13);
  PaintPart(p, ball, Brush::Radial({-3, 4}, 16, MAGIC_CORE, MAGIC), 2);
  p.Fill(Shape::Star({0, 0}, 4, 9, 2.5f), Color(1, 1, 1, 0.85f));
  return Centred(p);
}

}  // namespace Project::Content
