// The menu shell: the shutters drawn between the menu and a battle, the search screen
// (backdrop, name plates, versus burst) and the tab bar with its tabs and section icons.
#include <algorithm>
#include <cmath>

#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

namespace {
constexpr float TAU = 2.f * Engine::Mathf::PI;
// Full-screen pieces are painted at half the reference size, as the menu backdrop is.
constexpr float HALF = 0.5f;
constexpr int SHUTTER_WIDTH = 540;
constexpr int SHUTTER_HEIGHT = 505;  // half of 1010: a frame covers half the screen and the overlap
constexpr float SHUTTER_EDGE = 34;    // the iron bar along the meeting edge
constexpr Color NIGHT = Color::Hex(0x141B33);
constexpr Color NIGHT_LIGHT = Color::Hex(0x2B3A6B);

// Halving the pixels per unit shows the image at twice its pixel size, so a 540-pixel painting
// covers the width of a 1080-pixel one at normal interface scale.
Artwork HalfSize(const Painter& p) {
  Artwork art = UiArtwork(p);
  art.PixelsPerUnit = UI_PIXELS_PER_UNIT * HALF;
  return art;
}

// A shadow shifted down and right, then a disc lit from the upper left. The shift is fixed and
// does not grow with r.
void Rivet(Painter& p, Vector2 c, float r) {
  p.Fill(Shape::Circle(c + Vector2{0.6f, -0.8f}, r), Color(0, 0, 0, 0.4f), 1);
  p.Fill(Shape::Circle(c, r), Brush::Radial(c + Vector2{-r * 0.35f, r * 0.35f}, r * 1.4f, Palette::STEEL, Palette::IRON));
}

// Oak planks bound by iron bands, the iron edge bar at y in [edge, edge + SHUTTER_EDGE].
void PaintShutter(Painter& p, bool upper) {
  // Coordinates start at the bottom left. The upper shutter has its iron bar at the bottom, y = 0
  // to 34, and the lower one at the top, 471 to 505, so the bars come together when the shutters
  // meet.
  const float w = SHUTTER_WIDTH, h = SHUTTER_HEIGHT;
  const float edgeY = upper ? 0 : h - SHUTTER_EDGE;
  const float plank = 54;
  p.FillAll(Brush([=](Vector2 q) {
    float col = std::floor(q.x / plank);
    // Distance from the plank's left side, from 0 up to 54. Ten planks fill the 540 width exactly.
    float lx = q.x - col * plank;
    // The plank number shifts both waves, so the grain breaks at a seam instead of running across
    // it. The result stays between 0 and 1.
    float grain = 0.5f + 0.5f * std::sin(q.y * 0.09f + col * 1.7f + std::sin(q.y * 0.021f + col) * 2.f);
    // The weight lies between 0.35 and 0.77, so the wood never reaches either pure colour. The
    // last term gives planks their own tone: column 1 adds about 0.044, column 3 about 0.013.
    Color wood = Tone::Mix(Palette::WOOD_DARK, Palette::WOOD, 0.35f + 0.3f * grain + 0.12f * std::fmod(col * 0.37f, 1.f));
    // Two units at the end of one plank and three at the start of the next form a single dark
    // seam.
    if (lx < 3.f || lx > plank - 2.f) wood = Tone::Darker(wood, 0.45f);
    return wood;
  }));
  // Shade toward the meeting edge, so the two halves read as heavy doors closing.
  float farY = upper ? h : 0;
  // The overlay is clear at edgeY and reaches 0.3 black at farY, the side away from the iron bar.
  p.Fill(Shape::Box({0, 0, w, h}), Brush::Vertical(edgeY, Color(0, 0, 0, 0.0f), farY, Color(0, 0, 0, 0.3f)));
  // Subtracting the band's height of 30 makes the lower shutter mirror the upper: bands start at
  // 212.1 and 414.1 in one, and at 262.9 and 60.9 in the other.
  for (float bandY : {upper ? h * 0.42f : h * 0.58f - 30, upper ? h * 0.82f : h * 0.18f - 30}) {
    Shape band = Shape::Box({0, bandY, w, 30});
    p.Fill(band, Brush::Vertical(bandY, Palette::IRON, bandY + 30, Palette::STEEL_DARK));
    p.Stroke(band, 2, Palette::INK);
    // Starting at 27, half a plank, puts a rivet in the middle of each plank. Changing the plank
    // width means changing this start too.
    for (float x = 27; x < w; x += plank) Rivet(p, {x, bandY + 15}, 6);
  }
  Shape edge = Shape::Box({0, edgeY, w, SHUTTER_EDGE});
  p.Fill(edge, Brush::Vertical(edgeY, Tone::Darker(Palette::IRON, 0.2f), edgeY + SHUTTER_EDGE, Palette::STEEL_DARK));
  // The gold strip is 6 high and lies 2 in from the meeting side in both cases: 2 to 8 for the
  // upper shutter, 497 to 503 for the lower.
  float trimY = upper ? edgeY + 2 : edgeY + SHUTTER_EDGE - 8;
  p.Fill(Shape::Box({0, trimY, w, 6}), Brush::Vertical(trimY, Palette::GOLD_DARK, trimY + 6, Palette::GOLD));
  p.Stroke(edge, 2.5f, Palette::INK);
  for (float x = 20; x < w; x += 40) Rivet(p, {x, edgeY + SHUTTER_EDGE * 0.5f}, 5);
}

// Crossed swords, the Battle tab and the shutters' emblem.
void PaintCrossedSwords(Painter& p, float s) {
  for (int side : {-1, 1}) {
    float dir = static_cast<float>(side);
    Vector2 hilt{-dir * 34 * s, -34 * s}, tip{dir * 40 * s, 44 * s};
    Shape blade = Shape::TaperedCapsule(hilt, tip, 12 * s, 4 * s);
    PaintPart(p, blade, Brush::Linear(hilt, Palette::STEEL_DARK, tip, Color::Hex(0xEEF3F8)), 3 * s);
    // The guard, grip and pommel are placed from the hilt with these two unit vectors, along the
    // blade and square to it, so they follow if the hilt or tip moves. Negative steps along lead
    // behind the hilt.
    Vector2 along = (tip - hilt).Normalized();
    Vector2 across{-along.y, along.x};
    Vector2 guard = hilt + along * 8 * s;
    PaintPart(p, Shape::Capsule(guard - across * 18 * s, guard + across * 18 * s, 8 * s), Palette::GOLD, 3 * s);
    PaintPart(p, Shape::Capsule(hilt, hilt - along * 16 * s, 9 * s), Palette::LEATHER, 3 * s);
    PaintPart(p, Shape::Circle(hilt - along * 20 * s, 7 * s), Palette::GOLD, 2.5f * s);
  }
}

// A round shield quartered in the player's blue with a gold rim: the War Room.
void PaintWarShield(Painter& p, float s) {
  Shape shield = Shape::Polygon({{-46 * s, 44 * s}, {46 * s, 44 * s}, {46 * s, 2 * s}, {0, -54 * s}, {-46 * s, 2 * s}});
  // The circle rounds the lower sides, which the polygon alone would leave straight. At y = -26
  // the polygon is 23 wide on either side and the circle about 38. The box keeps the circle out of
  // the upper part.
  shield = shield.Union(Shape::Circle({0, 0}, 46 * s).Intersect(Shape::Box({-46 * s, -54 * s, 92 * s, 60 * s})));
  Palette::TeamColors team = Palette::Team(Combat::UnitOwner::Player);
  PaintPart(p, shield, Palette::GOLD, 4 * s);
  Shape inner = shield.Grow(-9 * s);
  p.Fill(inner, Brush::Linear({-40 * s, 40 * s}, team.Light, {40 * s, -50 * s}, team.Dark));
  p.PushClip(inner);
  // Lightens the upper left and lower right quarters. The boxes are larger than the shield, so the
  // clip gives them its curve.
  p.Fill(Shape::Box({-60 * s, 0, 60 * s, 60 * s}).Union(Shape::Box({0, -60 * s, 60 * s, 60 * s})), Color(1, 1, 1, 0.16f));
  p.PopClip();
  // Two cards fanned over the shield: the decks kept in the War Room.
  for (int i = 0; i < 2; ++i) {
    float angle = i == 0 ? 14.f : -10.f;
    Vector2 c{(i == 0 ? -8.f : 10.f) * s, -2 * s};
    Shape card = Shape::RoundedRect({c.x - 17 * s, c.y - 24 * s, 34 * s, 48 * s}, 5 * s).Rotated(angle, c);
    PaintPart(p, card, i == 0 ? Color::Hex(0xF3E6C8) : Color::Hex(0xFFF6DF), 3 * s);
    // The star turns about the card's centre, not its own, so it stays in the same place on the
    // tilted card.
    p.Fill(Shape::Star(c + Vector2{0, 2 * s}, 4, 10 * s, 4 * s).Rotated(angle, c), i == 0 ? team.Main : Palette::GOLD_DARK);
  }
}

// A leather satchel with a gold buckle: the Items tab.
void PaintSatchel(Painter& p, float s) {
  // The handle's ends at y = 18 disappear behind the bag, whose top is at 24. The flap and then
  // the buckle go over that in turn.
  PaintPart(p, Shape::Arc({0, 18 * s}, 30 * s, 9 * s, 0, 180), Palette::LEATHER, 3 * s);
  Shape bag = Shape::RoundedRect({-48 * s, -48 * s, 96 * s, 72 * s}, 18 * s);
  PaintPart(p, bag, Brush::Vertical(-48 * s, Tone::Darker(Palette::LEATHER, 0.25f), 24 * s, Tone::Lighter(Palette::LEATHER, 0.2f)), 4 * s);
  Shape flap = Shape::RoundedRect({-50 * s, -6 * s, 100 * s, 40 * s}, 14 * s).Union(
      Shape::Polygon({{-30 * s, -6 * s}, {30 * s, -6 * s}, {0, -30 * s}}));
  PaintPart(p, flap, Brush::Vertical(-30 * s, Palette::LEATHER, 34 * s, Tone::Lighter(Palette::LEATHER, 0.35f)), 4 * s);
  PaintPart(p, Shape::RoundedRect({-12 * s, -34 * s, 24 * s, 20 * s}, 5 * s), Palette::GOLD, 3 * s);
  p.Fill(Shape::RoundedRect({-5 * s, -28 * s, 10 * s, 8 * s}, 2 * s), Palette::INK);
  for (float x : {-34.f, 34.f}) p.Fill(Shape::Capsule({x * s, 26 * s}, {x * s, 4 * s}, 2 * s), Color(0, 0, 0, 0.3f));
}

// Scales the view so that icons are drawn in a 128-unit square whatever the pixel size: 220 pixels
// gives a scale of about 1.72, and the edge at 64 units lands 110 pixels from the centre.
Painter IconCanvas(int size) {
  Painter p(size, size, 4);
  p.SetView({size * 0.5f, size * 0.5f}, static_cast<float>(size) / 128.f);
  return p;
}
}  // namespace

Artwork PaintShutterFrame(bool upper) {
  Painter p(SHUTTER_WIDTH, SHUTTER_HEIGHT, 2);
  PaintShutter(p, upper);
  return HalfSize(p);
}

Artwork PaintShutterEmblem() {
  Painter p = IconCanvas(220);
  PaintPart(p, Shape::Circle({0, 0}, 58), Brush::Radial({-16, 18}, 80, Palette::STEEL, Palette::IRON), 4);
  p.Stroke(Shape::Circle({0, 0}, 50), 5, Brush::Vertical(-50, Palette::GOLD_DARK, 50, Palette::GOLD));
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * TAU / 8.f;
    Rivet(p, Vector2{std::cos(a), std::sin(a)} * 54.f, 2.6f);
  }
  // At 0.72 the blade tips end about 43 units from the centre, inside the gold ring at 50. They go
  // on last, above ring and rivets.
  PaintCrossedSwords(p, 0.72f);
  return UiArtwork(p);
}

Artwork PaintNightBackdrop() {
  const int w = 540, h = 960;
  Painter p(w, h, 2);
  Vector2 c{w * 0.5f, h * 0.5f};
  p.FillAll(Brush::Radial(c, 620, NIGHT_LIGHT, NIGHT));
  // Faint rays turning out of the centre, where the two names meet.
  for (int i = 0; i < 18; ++i) {
    // Rays start every 20 degrees and are 10 wide, so lit and unlit sectors are equal.
    float a0 = static_cast<float>(i) * TAU / 18.f, a1 = a0 + TAU / 36.f;
    Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    // A length of 1200 carries the rays well past the corners, about 551 from the centre, so their
    // outer ends stay out of the picture.
    p.Fill(Shape::Polygon({c, c + d0 * 1200.f, c + d1 * 1200.f}), Color(1, 1, 1, 0.035f));
  }
  p.Fill(Shape::Circle(c, 120), Color(1.f, 0.85f, 0.5f, 0.12f), 160);
  return HalfSize(p);
}

Artwork PaintNamePlate(Combat::UnitOwner owner) {
  const int w = 900, h = 220;
  Painter p(w, h, 3);
  Palette::TeamColors team = Palette::Team(owner);
  // The plate leaves 14 below and 10 above; the extra room takes the shadow, which drops by 8.
  Shape plate = Shape::RoundedRect({8, 14, w - 16.f, h - 24.f}, 40);
  p.Fill(plate.Translated({0, -8}), Color(0, 0, 0, 0.4f), 10);
  PaintPart(p, plate, Brush::Vertical(14, Palette::GOLD_DARK, h - 10.f, Tone::Lighter(Palette::GOLD, 0.3f)), 5);
  Shape inner = plate.Grow(-12);
  p.Fill(inner, Brush::Vertical(14, team.Dark, h - 10.f, team.Main));
  p.Fill(Shape::RoundedRect({40, h * 0.55f, w - 80.f, h * 0.3f}, 26), Color(1, 1, 1, 0.14f));
  p.Stroke(inner.Grow(-6), 2, Color(1, 1, 1, 0.25f));
  return UiArtwork(p);
}

Artwork PaintVersusBurst() {
  const int w = 300, h = 240;
  Painter p(w, h, 3);
  p.SetView({w * 0.5f, h * 0.5f}, 1);
  // The points reach 110 of the 120 units available above and below the centre.
  PaintPart(p, Shape::Star({0, 0}, 12, 110, 72), Brush::Radial({0, 0}, 110, Color::Hex(0xFFE066), Color::Hex(0xE8542F)), 5);
  p.Fill(Shape::Star({0, 0}, 12, 70, 50), Color(1, 1, 1, 0.22f));
  return UiArtwork(p);
}

Artwork PaintNavBar() {
  const int w = 540, h = 120;
  Painter p(w, h, 2);
  p.FillAll(Brush::Vertical(0, Color::Hex(0x0E1324), h, Color::Hex(0x232C4E)));
  Shape trim = Shape::Box({0, h - 10.f, static_cast<float>(w), 10});
  p.Fill(trim, Brush::Vertical(h - 10.f, Palette::GOLD_DARK, h, Palette::GOLD));
  p.Fill(Shape::Box({0, h - 12.f, static_cast<float>(w), 2}), Palette::INK);
  return HalfSize(p);
}

// Both states use the same tab shape, so switching between them doesn't move the outline.
Artwork PaintNavTab(bool active) {
  const int w = 320, h = 200;
  Painter p(w, h, 3);
  Shape tab = Shape::RoundedRect({6, 8, w - 12.f, h - 14.f}, 32);
  if (active) {
    p.Fill(tab.Translated({0, -5}), Color(0, 0, 0, 0.45f), 8);
    PaintPart(p, tab, Brush::Vertical(8, Palette::GOLD_DARK, h - 6.f, Tone::Lighter(Palette::GOLD, 0.35f)), 5);
    Shape face = tab.Grow(-10);
    p.Fill(face, Brush::Vertical(8, Color::Hex(0xE8832F), h - 6.f, Color::Hex(0xFFC247)));
    p.Fill(Shape::RoundedRect({24, h * 0.55f, w - 48.f, h * 0.32f}, 22), Color(1, 1, 1, 0.22f));
  } else {
    // Light steel, so both the tab's own dark label and a locked tab's grey one read on it.
    PaintPart(p, tab, Brush::Vertical(8, Color::Hex(0x8796B8), h - 6.f, Color::Hex(0xD3DBEA)), 4);
    p.Fill(Shape::RoundedRect({22, h * 0.58f, w - 44.f, h * 0.28f}, 20), Color(1, 1, 1, 0.25f));
    p.Stroke(tab.Grow(-8), 2, Color(1, 1, 1, 0.4f));
  }
  return UiArtwork(p);
}

// The scale passed is 1 because IconCanvas has already fitted the 128-unit drawing to size. A look
// without a case here would give an empty image.
Artwork PaintSectionIcon(SectionIconLook look, int size) {
  Painter p = IconCanvas(size);
  switch (look) {
    case SectionIconLook::Battle: PaintCrossedSwords(p, 1.f); break;
    case SectionIconLook::WarRoom: PaintWarShield(p, 1.f); break;
    case SectionIconLook::Items: PaintSatchel(p, 1.f); break;
  }
  return UiArtwork(p);
}

}  // namespace Project::Content
