// Interface icons (coin, gem, experience star, chests, heart, clock, lock) and the
// coin dropped on the battlefield.
#include <cmath>

#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

namespace {
// Side in pixels of the square canvas most icons use; the chest and the battlefield coin pass
// their own sizes.
constexpr int ICON = 128;
constexpr Color GEM_GREEN = Color::Hex(0x39D56E);
constexpr Color XP_BLUE = Color::Hex(0x4FB6FF);
constexpr Color HEART_RED = Color::Hex(0xE8384F);

// Moves the origin to the middle of the canvas at one unit per pixel, with y pointing up, so a
// default icon spans -64 to 64 both ways. The shapes below are laid out in these centred
// coordinates.
Painter IconPainter(int width = ICON, int height = ICON) {
  Painter p(width, height, 4);
  p.SetView({width * 0.5f, height * 0.5f}, 1);
  return p;
}

// The ellipse turns about its own centre, so the highlight stays at the requested point instead of
// swinging round the origin.
void Shine(Painter& p, Vector2 at, float rx, float ry) { p.Fill(Shape::Ellipse(at, rx, ry).Rotated(30, at), Color(1, 1, 1, 0.5f), 2); }

// Shades wood from the height top downwards: the mix is 1 at top, 0.5 sixty units below it, and
// held at 0.3 from 84 units down so deep boxes don't go fully dark.
void Planks(Painter& p, const Shape& s, float top) {
  Brush wood([top](Vector2 q) {
    Color c = Tone::Mix(Palette::WOOD_DARK, Palette::WOOD, std::clamp((q.y - top + 120) / 120.f, 0.3f, 1.f));
    // Dark seams 2.5 units thick repeat every 18 units of canvas height, at y = -22, -4, 14 and so
    // on, whatever shape is filled. Adding 400 keeps the argument positive: fmod of a negative
    // height is negative and would count as a seam everywhere.
    return std::fmod(q.y + 400.f, 18.f) < 2.5f ? Tone::Darker(c, 0.35f) : c;
  });
  PaintPart(p, s, wood, 4);
}
}  // namespace

// Every size except the ink is a fraction of r, so one drawing serves the 54-unit icon, the
// 17-unit battlefield coin and the 13-unit coins in the chest. Layers go from rim to highlight,
// and later ones cover earlier ones.
void PaintCoin(Painter& p, Vector2 c, float r) {
  // The floor of 2 keeps small coins outlined: r = 54 gives 3.78, while r = 17 would give 1.19 and
  // is raised to 2.
  float ink = std::max(2.f, r * 0.07f);
  PaintPart(p, Shape::Circle(c, r), Palette::GOLD_DARK, ink);
  // The face sits slightly high, leaving a rim of 0.22 r at the bottom against 0.14 r at the top,
  // which suggests thickness.
  Shape face = Shape::Circle(c + Vector2{0, r * 0.04f}, r * 0.82f);
  p.Fill(face, Brush::Radial(c + Vector2{-r * 0.3f, r * 0.35f}, r * 1.3f, Tone::Lighter(Palette::GOLD, 0.35f), Palette::GOLD_DARK));
  p.Stroke(Shape::Circle(c, r * 0.64f), r * 0.07f, Tone::Darker(Palette::GOLD_DARK, 0.1f));
  Shape star = Shape::Star(c, 5, r * 0.42f, r * 0.19f);
  // The darker, shifted copy goes down first so that it shows as a shadow beside the star.
  p.Fill(star.Translated({r * 0.03f, -r * 0.04f}), Tone::Darker(Palette::GOLD_DARK, 0.2f));
  p.Fill(star, Tone::Lighter(Palette::GOLD, 0.3f));
  Shine(p, c + Vector2{-r * 0.42f, r * 0.42f}, r * 0.18f, r * 0.08f);
}

Artwork PaintCoinIcon() {
  Painter p = IconPainter();
  PaintCoin(p, {0, 0}, 54);
  return UiArtwork(p);
}

Artwork PaintWorldCoin() {
  Painter p = IconPainter(38, 38);
  PaintCoin(p, {0, 0}, 17);
  Artwork art = UiArtwork(p);
  // Replaces the scale UiArtwork set, because this coin is measured in world units rather than
  // interface ones.
  art.PixelsPerUnit = Art::WORLD_PIXELS_PER_UNIT;
  return art;
}

Artwork PaintGemIcon() {
  Painter p = IconPainter();
  Shape gem = Shape::Polygon({{-48, 16}, {-26, 44}, {26, 44}, {48, 16}, {0, -50}});
  PaintPart(p, gem, GEM_GREEN, 4);
  // The clip is 4 units inside the outline, so the facets, which share the gem's outer corners,
  // can't paint over its ink rim. The two upper side triangles get no facet and keep the base
  // green.
  p.PushClip(gem.Grow(-4));
  p.Fill(Shape::Polygon({{-26, 44}, {26, 44}, {16, 16}, {-16, 16}}), Tone::Lighter(GEM_GREEN, 0.35f));
  p.Fill(Shape::Polygon({{-48, 16}, {-16, 16}, {0, -50}}), Tone::Lighter(GEM_GREEN, 0.12f));
  p.Fill(Shape::Polygon({{48, 16}, {16, 16}, {0, -50}}), Tone::Darker(GEM_GREEN, 0.3f));
  p.Fill(Shape::Polygon({{-16, 16}, {16, 16}, {0, -50}}), GEM_GREEN);
  p.PopClip();
  p.Stroke(Shape::Polygon({{-26, 44}, {26, 44}, {16, 16}, {-16, 16}}), 1.5f, Tone::Darker(GEM_GREEN, 0.5f));
  Shine(p, {-20, 32}, 9, 4);
  return UiArtwork(p);
}

Artwork PaintXpIcon() {
  Painter p = IconPainter();
  Shape star = Shape::Star({0, -2}, 5, 58, 26);
  PaintPart(p, star, XP_BLUE, 4);
  p.PushClip(star.Grow(-4));
  // Each arm lit on its left half: alternate wedges from the centre.
  for (int i = 0; i < 5; ++i) {
    float a = Engine::Mathf::PI * 0.5f + static_cast<float>(i) * 2.f * Engine::Mathf::PI / 5.f;
    // Tip and notch lie at 60 and 30 from the centre, beyond the star's own 58 and 26, so the
    // wedges reach its edge and the clip trims the excess. For i = 0 the tip is (0, 58) and the
    // notch about (-17.6, 22.3).
    Vector2 tip = Vector2{std::cos(a), std::sin(a)} * 60.f + Vector2{0, -2};
    float b = a + Engine::Mathf::PI / 5.f;
    Vector2 notch = Vector2{std::cos(b), std::sin(b)} * 30.f + Vector2{0, -2};
    p.Fill(Shape::Polygon({{0, -2}, tip, notch}), Tone::Lighter(XP_BLUE, 0.3f));
  }
  p.PopClip();
  p.Fill(Shape::Star({0, -2}, 5, 20, 9), Color(1, 1, 1, 0.55f));
  return UiArtwork(p);
}

// Both states share the box, painted last so that it covers the lower part of whatever stands
// behind it. When open, that hides the bottoms of the coins below y = 6 and makes them seem to lie
// inside.
Artwork PaintChest(bool open) {
  Painter p = IconPainter(192, 176);
  float lidBottom = 4;
  if (open) {
    // The lid thrown back shows its inside; light and loot spill from the box.
    Shape lid = Shape::Polygon({{-74, lidBottom + 6}, {74, lidBottom + 6}, {84, 66}, {-84, 66}});
    Planks(p, lid, 66);
    p.PushClip(lid.Grow(-4));
    p.Fill(Shape::Box({-90, 0, 180, 80}), Color(0.1f, 0.05f, 0.0f, 0.35f));
    p.PopClip();
    // The straps lean outwards with the flaring lid: their centres move from 52 at the hinge to
    // 58.24 at the top.
    for (float x : {-52.f, 52.f}) PaintPart(p, Shape::Polygon({{x - 8, lidBottom + 6}, {x + 8, lidBottom + 6}, {x * 1.12f + 8, 66}, {x * 1.12f - 8, 66}}), Palette::GOLD, 3);
    p.Fill(Shape::Circle({0, 20}, 70), Color(1, 0.9f, 0.45f, 0.55f), 70);
    p.Fill(Shape::Ellipse({0, lidBottom + 2}, 66, 14), Color::Hex(0x2A1A10));
    for (Vector2 c : {Vector2{-30, 10}, Vector2{-8, 16}, Vector2{18, 12}, Vector2{38, 8}}) PaintCoin(p, c, 13);
    PaintPart(p, Shape::Polygon({{2, 28}, {14, 36}, {10, 20}}), GEM_GREEN, 2);
  } else {
    // The rounded box starts 30 units below the lid line and the intersection cuts that part off,
    // leaving a flat bottom at y = 4 under a rounded top.
    Shape lid = Shape::RoundedRect({-76, lidBottom - 30, 152, 84}, 34).Intersect(Shape::Box({-80, lidBottom, 160, 60}));
    Planks(p, lid, 54);
    for (float x : {-52.f, 52.f}) PaintPart(p, Shape::Box({x - 9, lidBottom, 18, 48}).Intersect(lid.Grow(0.5f)), Palette::GOLD, 3);
  }
  Shape body = Shape::RoundedRect({-72, -70, 144, 76}, 10);
  Planks(p, body, 6);
  for (float x : {-52.f, 52.f}) PaintPart(p, Shape::Box({x - 9, -70, 18, 76}), Brush::Vertical(-70, Palette::GOLD_DARK, 6, Palette::GOLD), 3);
  // This bar from y = -2 to 8 hides the joint, where the box top at 6 overlaps the lid bottom at
  // 4.
  PaintPart(p, Shape::Box({-74, -2, 148, 10}), Palette::GOLD, 3);
  Shape plate = Shape::RoundedRect({-15, -34, 30, 36}, 6);
  PaintPart(p, plate, Brush::Vertical(-34, Palette::GOLD_DARK, 2, Tone::Lighter(Palette::GOLD, 0.3f)), 3);
  p.Fill(Shape::Circle({0, -12}, 5).Union(Shape::Capsule({0, -12}, {0, -24}, 4)), Palette::INK);
  return UiArtwork(p);
}

Artwork PaintHeartIcon() {
  Painter p = IconPainter();
  // The lobes cross at x = 0, y of about 30, which forms the notch. At y = 8 each lobe reaches
  // about 50.4 sideways, so the triangle's corners at 50 fall just inside and the outline has no
  // step.
  Shape heart = Shape::Circle({-23, 14}, 28).Union(Shape::Circle({23, 14}, 28)).Union(Shape::Polygon({{-50, 8}, {50, 8}, {0, -52}}));
  PaintPart(p, heart, Brush::Radial({-16, 22}, 80, Tone::Lighter(HEART_RED, 0.3f), Tone::Darker(HEART_RED, 0.35f)), 4);
  Shine(p, {-26, 26}, 11, 6);
  return UiArtwork(p);
}

// A hand pointing up with its index finger: the tutorial's pointer. Its fingertip is near the
// top of the icon, a third of the way in from the left.
Artwork PaintHandIcon() {
  Painter p = IconPainter();
  const Color skin = Color::Hex(0xFFD3A8);
  const Color shade = Tone::Darker(skin, 0.18f);
  Shape palm = Shape::RoundedRect({-26, -56, 58, 54}, 16);
  Shape finger = Shape::Capsule({-14, -6}, {-14, 50}, 11);
  Shape folded = Shape::Capsule({4, -6}, {4, 6}, 10).Union(Shape::Capsule({18, -10}, {18, 2}, 9.5f)).Union(
      Shape::Capsule({30, -16}, {30, -4}, 8.5f));
  Shape thumb = Shape::Capsule({-30, -30}, {-40, -8}, 9);
  Shape cuff = Shape::RoundedRect({-30, -66, 66, 16}, 5);
  PaintPart(p, cuff, Brush::Vertical(-66, Tone::Darker(XP_BLUE, 0.25f), -50, XP_BLUE), 3);
  // The hand is one union, so the ink follows the joint silhouette instead of crossing it where
  // fingers meet the palm. It is painted after the cuff and overlaps its top edge.
  PaintPart(p, palm.Union(finger).Union(folded).Union(thumb), Brush::Radial({-16, 20}, 90, Tone::Lighter(skin, 0.15f), shade), 4);
  Shine(p, {-18, 36}, 5, 10);
  return UiArtwork(p);
}

Artwork PaintClockIcon() {
  Painter p = IconPainter();
  // Painted before the case, whose top at y = 50 covers the foot of this knob at 44.
  PaintPart(p, Shape::RoundedRect({-10, 44, 20, 18}, 4), Palette::STEEL_DARK, 3);
  PaintPart(p, Shape::Circle({0, -4}, 54), XP_BLUE, 4);
  PaintPart(p, Shape::Circle({0, -4}, 42), Brush::Radial({-10, 8}, 60, Color::Hex(0xFFFDF5), Color::Hex(0xE3DCCB)), 3);
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * Engine::Mathf::PI / 6.f;
    Vector2 d{std::cos(a), std::sin(a)};
    // Twelve marks stand 30 degrees apart and end at 37; those at the quarters start further in
    // and are thicker.
    float inner = i % 3 == 0 ? 28.f : 33.f;
    p.Fill(Shape::Capsule(Vector2{0, -4} + d * inner, Vector2{0, -4} + d * 37.f, i % 3 == 0 ? 4.f : 2.5f), Palette::INK);
  }
  p.Fill(Shape::Capsule({0, -4}, {0, 24}, 5), Palette::INK);
  p.Fill(Shape::Capsule({0, -4}, {20, -4}, 5), Palette::INK);
  p.Fill(Shape::Circle({0, -4}, 5), HEART_RED);
  return UiArtwork(p);
}

Artwork PaintLockIcon() {
  Painter p = IconPainter();
  // The legs run down to y = -4, behind the body whose top is at 6, so no gap opens between
  // shackle and body.
  PaintPart(p, Shape::Arc({0, 8}, 28, 13, 0, 180).Union(Shape::Capsule({-28, 8}, {-28, -4}, 13)).Union(Shape::Capsule({28, 8}, {28, -4}, 13)),
            Brush::Vertical(-4, Palette::STEEL_DARK, 40, Palette::STEEL), 3);
  Shape body = Shape::RoundedRect({-44, -56, 88, 62}, 12);
  PaintPart(p, body, Brush::Vertical(-56, Palette::GOLD_DARK, 6, Tone::Lighter(Palette::GOLD, 0.25f)), 4);
  p.Fill(Shape::Circle({0, -20}, 9).Union(Shape::Polygon({{-6, -22}, {6, -22}, {4, -44}, {-4, -44}})), Palette::INK);
  Shine(p, {-28, -4}, 8, 3.5f);
  return UiArtwork(p);
}

}  // namespace Project::Content
