// Main-menu pieces: deck slots, card badges, the popups' cinematic frames, the light
// burst behind a level-up or an opening chest, and the level-up emblem.
#include <algorithm>
#include <cmath>

#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

namespace {
// Deck slots share the card frame's size, so a card dropped on one fills it exactly.
constexpr int SLOT_WIDTH = 240;
constexpr int SLOT_HEIGHT = 320;
constexpr int BADGE = 96;
constexpr int FRAME_WIDTH = 1080;
constexpr int FRAME_HEIGHT = 240;
constexpr int RAYS = 720;
constexpr int EMBLEM = 320;
constexpr Color SLOT_BLUE = Color::Hex(0x2C3E6B);
constexpr Color CHECK_GREEN = Color::Hex(0x3FCB5A);
constexpr Color BADGE_BLUE = Color::Hex(0x3C6FD8);

// Centred coordinates at one unit per pixel. PaintDeckSlot and PaintPopupFrame build their
// painters directly instead and measure from the bottom left corner.
Painter CentredPainter(int width, int height) {
  Painter p(width, height, 4);
  p.SetView({width * 0.5f, height * 0.5f}, 1);
  return p;
}

// Rivets along a horizontal edge of the frames.
void Rivets(Painter& p, float y, float from, float to, float step) {
  for (float x = from; x <= to; x += step) {
    // The brush gets the same circle as the part, so the lighting follows each rivet.
    PaintPart(p, Shape::Circle({x, y}, 7), LitBrush(Shape::Circle({x, y}, 7), Palette::GOLD, 0.35f), 2);
  }
}
}  // namespace

// Locked and free slots share the outer shape, x from 8 to 232 and y from 10 to 302, and differ in
// what fills it. The locked branch returns early, so nothing after it applies to a locked slot.
Artwork PaintDeckSlot(bool locked) {
  Painter p(SLOT_WIDTH, SLOT_HEIGHT, 4);
  Shape outer = Shape::RoundedRect({8, 10, SLOT_WIDTH - 16.f, SLOT_HEIGHT - 28.f}, 22);
  if (locked) {
    PaintPart(p, outer, Brush::Vertical(10, Color::Hex(0x1A1D2B), SLOT_HEIGHT - 18.f, Color::Hex(0x343A52)), 4);
    // Crossed iron bands over the empty frame.
    p.PushClip(outer.Grow(-4));
    // The bands run from x = -20 to 260, past both sides of the slot, so their round ends fall
    // outside the clip. They are filled separately, so the translucent colour doubles up where
    // they cross.
    for (float s : {-1.f, 1.f})
      p.Fill(Shape::Capsule({120 - s * 140, 20}, {120 + s * 140, 300}, 10), Color(0.45f, 0.5f, 0.62f, 0.28f));
    p.PopClip();
    p.Stroke(outer.Grow(-10), 2.5f, Color(1, 1, 1, 0.1f));
    // A padlock in the middle.
    Vector2 c{SLOT_WIDTH * 0.5f, SLOT_HEIGHT * 0.5f + 20};
    // Shackle before body: its legs end at c.y, six units below the top of the body, which covers
    // them.
    PaintPart(p, Shape::Arc(c + Vector2{0, 10}, 22, 10, 0, 180).Union(Shape::Capsule(c + Vector2{-22, 10}, c + Vector2{-22, 0}, 10))
                     .Union(Shape::Capsule(c + Vector2{22, 10}, c + Vector2{22, 0}, 10)),
              Brush::Vertical(c.y, Palette::STEEL_DARK, c.y + 40, Palette::STEEL), 3);
    Shape body = Shape::RoundedRect({c.x - 34, c.y - 44, 68, 50}, 10);
    PaintPart(p, body, Brush::Vertical(c.y - 44, Palette::GOLD_DARK, c.y + 6, Tone::Lighter(Palette::GOLD, 0.25f)), 3);
    p.Fill(Shape::Circle(c + Vector2{0, -16}, 7).Union(Shape::Capsule(c + Vector2{0, -18}, c + Vector2{0, -34}, 4)), Palette::INK);
    return UiArtwork(p);
  }
  p.Fill(outer, Color(SLOT_BLUE.r, SLOT_BLUE.g, SLOT_BLUE.b, 0.55f));
  // A dashed rim says "something goes here".
  Shape rim = outer.Grow(-6).Outline(5);
  Brush dashes([](Vector2 q) {
    // Dashes follow x + y, so they have the same length along horizontal and vertical edges: 20
    // units drawn, 16 clear. A sum of 8 gives 1008, a multiple of 36, and starts a dash; a sum of
    // 28 gives 20 and starts a gap. The 1000 keeps fmod's argument positive near the corner.
    float t = std::fmod(q.x + q.y + 1000.f, 36.f);
    return t < 20 ? Color(0.75f, 0.85f, 1.f, 0.75f) : Color(0, 0, 0, 0);
  });
  p.Fill(rim, dashes);
  Vector2 c{SLOT_WIDTH * 0.5f, SLOT_HEIGHT * 0.5f + 4};
  p.Fill(Shape::Circle(c, 44), Color(1, 1, 1, 0.12f));
  // The bars of the plus are joined before filling, so the translucent colour isn't laid twice at
  // the crossing.
  p.Fill(Shape::Capsule(c - Vector2{24, 0}, c + Vector2{24, 0}, 9).Union(Shape::Capsule(c - Vector2{0, 24}, c + Vector2{0, 24}, 9)),
         Color(0.85f, 0.92f, 1.f, 0.8f));
  return UiArtwork(p);
}

// The blue face of radius 32 over the gold disc of 42 leaves a ring 10 units wide. The middle
// stays blank.
Artwork PaintLevelBadge() {
  Painter p = CentredPainter(BADGE, BADGE);
  Shape shield = Shape::Circle({0, 0}, 42);
  PaintPart(p, shield, Brush::Vertical(-42, Palette::GOLD_DARK, 42, Tone::Lighter(Palette::GOLD, 0.3f)), 4);
  Shape face = Shape::Circle({0, 0}, 32);
  p.Fill(face, Brush::Radial({-10, 12}, 50, Tone::Lighter(BADGE_BLUE, 0.3f), Tone::Darker(BADGE_BLUE, 0.35f)));
  p.Stroke(face, 2.5f, Palette::INK);
  return UiArtwork(p);
}

Artwork PaintCheckBadge() {
  Painter p = CentredPainter(BADGE, BADGE);
  Shape disc = Shape::Circle({0, 0}, 40);
  PaintPart(p, disc, Brush::Radial({-12, 14}, 60, Tone::Lighter(CHECK_GREEN, 0.3f), Tone::Darker(CHECK_GREEN, 0.3f)), 4);
  // The strokes share the point (-6, -14), which closes the elbow. Being one shape, the tick also
  // casts a shadow of even darkness.
  Shape tick = Shape::Capsule({-20, 2}, {-6, -14}, 8).Union(Shape::Capsule({-6, -14}, {22, 18}, 8));
  p.Fill(tick.Translated({0, -2}), Color(0, 0, 0, 0.3f));
  p.Fill(tick, Palette::WHITE);
  return UiArtwork(p);
}

// Top and bottom frames mirror the band and trim about the middle of the image. The gradients are
// not mirrored, so both frames are lit from the same side.
Artwork PaintPopupFrame(bool top) {
  Painter p(FRAME_WIDTH, FRAME_HEIGHT, 2);
  float w = FRAME_WIDTH, h = FRAME_HEIGHT;
  // The band fills the screen edge; its ornamented border faces the middle of the screen.
  float edge = top ? 30.f : h - 30.f;
  // The band stops 40 short of the bordered side, while the trim reaches 44 in from it, so the two
  // overlap by 4 and no gap shows.
  Shape band = top ? Shape::Box({0, 40, w, h - 40}) : Shape::Box({0, 0, w, h - 40});
  p.Fill(band, Brush::Vertical(0, Color::Hex(0x2A1B3D), h, Color::Hex(0x402A5C)));
  Shape trim = Shape::Box({0, edge - 14, w, 28});
  PaintPart(p, trim, Brush::Vertical(edge - 14, Palette::GOLD_DARK, edge + 14, Tone::Lighter(Palette::GOLD, 0.25f)), 3);
  Rivets(p, edge, 40, w - 40, 80);
  // Scalloped pennants hang from the trim toward the centre.
  float dir = top ? -1.f : 1.f;
  // Pennants centre on x = 60, 180 and so on to 1020. They are 60 wide with equal gaps, leaving 30
  // free at both ends.
  for (float x = 60; x < w; x += 120) {
    Shape pennant = Shape::Polygon({{x - 30, edge + dir * 12}, {x + 30, edge + dir * 12}, {x, edge + dir * 44}});
    PaintPart(p, pennant, Color::Hex(0xC23B4A), 2.5f);
  }
  return UiArtwork(p);
}

Artwork PaintLightRays() {
  Painter p = CentredPainter(RAYS, RAYS);
  float r = RAYS * 0.5f;
  p.Fill(Shape::Circle({0, 0}, r * 0.55f), Color(1, 0.93f, 0.6f, 0.55f), r * 0.5f);
  constexpr int COUNT = 14;
  for (int i = 0; i < COUNT; ++i) {
    float a = static_cast<float>(i) * 2.f * Engine::Mathf::PI / COUNT;
    // Neighbouring rays are about 25.7 degrees apart. A half width of 0.45 of half that step makes
    // a ray about 11.6 degrees wide, so the gaps are slightly wider than the rays.
    float half = Engine::Mathf::PI / COUNT * 0.45f;
    Vector2 a1{std::cos(a - half) * r, std::sin(a - half) * r};
    Vector2 a2{std::cos(a + half) * r, std::sin(a + half) * r};
    // Opacity falls in a straight line from 0.45 at the centre to 0.225 at 180 units and zero at
    // 360, so the rays fade out before the square image ends. The max stops it going negative
    // beyond that.
    Brush fade([r](Vector2 q) { return Color(1, 0.95f, 0.7f, 0.45f * std::max(0.f, 1.f - q.Magnitude() / r)); });
    p.Fill(Shape::Polygon({{0, 0}, a1, a2}), fade, 4);
  }
  return UiArtwork(p);
}

Artwork PaintLevelUpEmblem() {
  Painter p = CentredPainter(EMBLEM, EMBLEM);
  // The star's inner radius of 112 exceeds the disc's 100, so gold shows all the way round, even
  // between the points.
  Shape star = Shape::Star({0, 0}, 8, 150, 112);
  PaintPart(p, star, Brush::Radial({-30, 40}, 220, Tone::Lighter(Palette::GOLD, 0.35f), Palette::GOLD_DARK), 5);
  Shape disc = Shape::Circle({0, 0}, 100);
  PaintPart(p, disc, Brush::Radial({-30, 30}, 160, Color::Hex(0x6FA8FF), Color::Hex(0x1E3F8F)), 4);
  // A small chevron pointing up (the level rises) over the top of the disc, clear of the
  // middle, where the popup writes the level's digits.
  {
    const float y = 64;
    Shape chevron = Shape::Capsule({-26, y}, {0, y + 20}, 8).Union(Shape::Capsule({0, y + 20}, {26, y}, 8));
    p.Fill(chevron.Translated({0, -3}), Color(0, 0, 0, 0.3f));
    PaintPart(p, chevron, Brush::Vertical(y, Tone::Lighter(Palette::GOLD, 0.1f), y + 28, Tone::Lighter(Palette::GOLD, 0.5f)), 2.5f);
  }
  p.Fill(Shape::Ellipse({-44, 52}, 26, 10).Rotated(30, {-44, 52}), Color(1, 1, 1, 0.4f), 3);
  return UiArtwork(p);
}

// The parts are laid out upright around x = 0 and then turned by the same angle about one pivot,
// which keeps them aligned. A new part has to go through tilt as well.
Artwork PaintSwordIcon() {
  Painter p = CentredPainter(128, 128);
  Vector2 pivot{0, 0};
  Shape blade = Shape::Polygon({{-8, -18}, {8, -18}, {8, 40}, {0, 56}, {-8, 40}});
  Shape guard = Shape::Capsule({-26, -20}, {26, -20}, 7);
  Shape grip = Shape::Capsule({0, -24}, {0, -46}, 6);
  Shape pommel = Shape::Circle({0, -52}, 8);
  auto tilt = [&](const Shape& s) { return s.Rotated(-40, pivot); };
  // The gradient is given in canvas coordinates and does not turn with the blade. The gold parts
  // pass their tilted shapes to LitBrush so that their lighting matches where they end up.
  PaintPart(p, tilt(blade), Brush::Linear({-8, 0}, Tone::Lighter(Palette::STEEL, 0.35f), {8, 0}, Palette::STEEL_DARK), 3.5f);
  p.Fill(tilt(Shape::Capsule({0, -12}, {0, 44}, 1.5f)), Color(1, 1, 1, 0.6f));
  PaintPart(p, tilt(grip), Palette::LEATHER, 3);
  // Painted after blade and grip because it covers the gap between them, from y = -18 to -24
  // before the tilt.
  PaintPart(p, tilt(guard), LitBrush(tilt(guard), Palette::GOLD, 0.3f), 3);
  PaintPart(p, tilt(pommel), LitBrush(tilt(pommel), Palette::GOLD, 0.3f), 3);
  return UiArtwork(p);
}

}  // namespace Project::Content
