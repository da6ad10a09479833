// Defenses, painted to fill their footprint (128 pixels to a cell), the placement
// cell highlights and the gates units fly through.
#include <cmath>

#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

namespace {
constexpr float CELL = Art::WORLD_PIXELS_PER_UNIT;
constexpr int ICON_SIZE = 192;

// Size in grid cells. It sets the image size in PaintBuilding and the scale in PaintBuildingIcon,
// so the drawing code must stay within it.
struct Footprint {
  int Columns, Rows;
};

Footprint FootprintOf(BuildingLook look) {
  switch (look) {
    case BuildingLook::Wall: return {1, 2};
    case BuildingLook::ArcherTower: return {1, 1};
    case BuildingLook::CannonTower: return {2, 2};
    case BuildingLook::Mine: return {1, 1};
    case BuildingLook::SpikeTrap: return {2, 1};
  }
  return {1, 1};
}

// Darkens the strip from fromX to toX. The box is far taller than any body here; the clip trims
// it, and shrinking the clip by 3.5 keeps the shade off the ink outline.
void Shade(Painter& p, const Shape& body, float fromX, float toX) {
  p.PushClip(body.Grow(-3.5f));
  p.Fill(Shape::Box({fromX, -10, toX - fromX, 1000}), Color(0.1f, 0.05f, 0.15f, 0.16f));
  p.PopClip();
}

// Fits a 1 x 2 cell footprint: x from -64 to 64, y from 0 to 256. The battlements end at 252 and
// the footing at 62 to either side.
void DrawWall(Painter& p, const Palette::TeamColors& team) {
  Shape body = Shape::Box({-58, 0, 116, 226});
  PaintPart(p, body, BrickBrush(Palette::STONE, 20, 38, 51u), 4);
  Shade(p, body, 30, 60);
  // Three merlons 28 wide with gaps of 16; the last ends at 30 + 28 = 58, flush with the wall.
  // They start at 220, below the wall's top of 226, so no gap shows between them.
  for (float x : {-58.f, -14.f, 30.f}) PaintPart(p, Shape::Box({x, 220, 28, 32}), BrickBrush(Palette::STONE, 20, 38, 52u), 4);
  Shape cloth = Shape::Polygon({{-18, 196}, {18, 196}, {18, 118}, {0, 130}, {-18, 118}});
  PaintPart(p, cloth, Brush::Linear({-18, 196}, team.Light, {18, 118}, team.Dark), 3);
  p.Fill(Shape::Star({0, 166}, 5, 10, 4.5f), Palette::GOLD);
  PaintPart(p, Shape::Capsule({-24, 197}, {24, 197}, 6), Palette::WOOD_DARK, 2);
  PaintPart(p, Shape::RoundedRect({-6, 46, 12, 42}, 6), Color::Hex(0x231E33), 3);
  // Painted last to cover the wall's foot. It starts 4 below the image's bottom edge, so the stone
  // runs right down to the ground.
  PaintPart(p, Shape::Box({-62, -4, 124, 22}), BrickBrush(Palette::STONE_DARK, 11, 40, 53u), 4);
}

// Fits one cell, 128 x 128, with the roof ending at 126. Built upward: the deck covers the upper
// ends of the struts, and the roof covers the deck's top edge.
void DrawArcherTower(Painter& p, const Palette::TeamColors& team) {
  Shape base = Shape::Box({-42, 0, 84, 58});
  PaintPart(p, base, BrickBrush(Palette::STONE, 16, 30, 61u), 3.5f);
  Shade(p, base, 20, 44);
  for (float side : {-1.f, 1.f}) PaintPart(p, Shape::Capsule({side * 36, 56}, {side * 54, 70}, 7), Palette::WOOD_DARK, 2.5f);
  Shape deck = Shape::Box({-56, 58, 112, 32});
  Brush planks([](Vector2 q) {
    Color c = Tone::Mix(Palette::WOOD_DARK, Palette::WOOD, 0.55f + 0.25f * std::sin(q.x * 0.7f));
    // Boards 14 wide, each with a dark seam of 2. Adding 200 keeps the value positive, since the
    // deck reaches x = -56 and fmod of a negative number is negative, which would count as seam
    // everywhere on the left.
    return std::fmod(q.x + 200.f, 14.f) < 2.f ? Tone::Darker(c, 0.3f) : c;
  });
  PaintPart(p, deck, planks, 3.5f);
  PaintPart(p, Shape::RoundedRect({-8, 64, 16, 22}, 5), Color::Hex(0x231E33), 3);
  Shape roof = Shape::Polygon({{-64, 86}, {64, 86}, {4, 126}, {-4, 126}});
  PaintPart(p, roof, Brush::Vertical(86, team.Dark, 126, team.Light), 3.5f);
  p.Fill(Shape::Capsule({-50, 92}, {50, 92}, 3), Tone::Darker(team.Dark, 0.2f));
}

// Fits 2 x 2 cells, x from -128 to 128. The gun is part of this still picture and points toward +x
// for either owner.
void DrawCannonTower(Painter& p, const Palette::TeamColors& team) {
  Shape body = Shape::Box({-90, 0, 180, 196});
  PaintPart(p, body, BrickBrush(Palette::STONE, 22, 40, 71u), 4);
  // Round-tower shading: dark toward both edges, darkest on the right.
  p.PushClip(body.Grow(-4));
  p.Fill(Shape::Box({-100, -10, 30, 220}), Color(0.1f, 0.05f, 0.15f, 0.12f), 30);
  p.Fill(Shape::Box({40, -10, 70, 220}), Color(0.1f, 0.05f, 0.15f, 0.22f), 40);
  p.PopClip();
  // Five merlons, 38 apart: the last starts at -90 + 4 * 38 = 62 and ends at 90, flush with the
  // body.
  for (int i = 0; i < 5; ++i) PaintPart(p, Shape::Box({-90 + static_cast<float>(i) * 38, 190, 28, 32}), BrickBrush(Palette::STONE, 22, 40, 72u), 4);
  PaintPart(p, Shape::Box({-94, 140, 188, 16}), team.Main, 3);
  p.Fill(Shape::Box({-90, 146, 180, 3}), team.Light);
  // The gun on the roof, pointing out toward the enemy.
  Shape barrel = Shape::Polygon({{10, 196}, {112, 210}, {112, 234}, {10, 236}});
  PaintPart(p, barrel, Brush::Vertical(196, Tone::Darker(Palette::IRON, 0.35f), 236, Tone::Lighter(Palette::IRON, 0.3f)), 3.5f);
  PaintPart(p, Shape::RoundedRect({102, 206, 16, 32}, 4), Palette::IRON, 3);
  p.Fill(Shape::Ellipse({118, 222}, 2.5f, 9), Color::Hex(0x15121C));
  // The pole ends at 250 and the knob PaintFlag puts on it at 256, exactly the top of the image,
  // so a taller pole would be cut off.
  PaintFlag(p, {-56, 220}, 30, 34, team.Main);
  Shape door = Shape::RoundedRect({-22, 0, 44, 70}, 22).Intersect(Shape::Box({-22, 0, 44, 70}));
  PaintPart(p, door, Brush::Vertical(0, Palette::WOOD_DARK, 70, Palette::WOOD), 3.5f);
  PaintPart(p, Shape::RoundedRect({-40, 96, 14, 26}, 7), Color::Hex(0x231E33), 3);
  PaintPart(p, Shape::RoundedRect({28, 96, 14, 26}, 7), Color::Hex(0x231E33), 3);
}

void DrawMine(Painter& p, const Palette::TeamColors& team) {
  p.Fill(Shape::Ellipse({0, 4}, 56, 12), Palette::EARTH_DARK, 4);
  // Cutting the ellipse at y = 4 leaves its upper half, a dome peaking at 38.
  Shape dome = Shape::Ellipse({0, 4}, 40, 34).Intersect(Shape::Box({-50, 4, 100, 50}));
  PaintPart(p, dome, Brush::Radial({-12, 26}, 46, Tone::Lighter(Palette::IRON, 0.35f), Tone::Darker(Palette::IRON, 0.45f)), 3.5f);
  p.PushClip(dome.Grow(-3.5f));
  p.Fill(Shape::Box({-50, 14, 100, 8}), team.Main);
  p.PopClip();
  // The cosine makes the studs follow the dome: 36 high in the middle and about 32.5 at x = -24
  // and 24.
  for (float x : {-24.f, 0.f, 24.f}) PaintPart(p, Shape::Circle({x, 16 + 20 * std::cos(x / 40.f)}, 3.5f), Palette::STEEL, 1.5f);
  PaintPart(p, Shape::RoundedRect({-7, 34, 14, 8}, 3), Palette::STEEL_DARK, 2);
  PaintPart(p, Shape::Circle({0, 46}, 5), Color::Hex(0xFF4A3D), 2);
  // A faint glow laid over the lamp. It reaches y = 58, which the icon's framing height of 60
  // still takes in.
  p.Fill(Shape::Circle({0, 46}, 12), Color(1, 0.3f, 0.2f, 0.25f), 10);
  PaintPart(p, Shape::Box({-52, -2, 104, 8}), Palette::EARTH, 2);
}

// Fits two cells across. Nine spikes 26 apart run from x = -104 to 104, taller ones (64)
// alternating with shorter (52). Their feet start at 14 and the plank, painted afterwards up to
// 20, hides them.
void DrawSpikeTrap(Painter& p, const Palette::TeamColors& team) {
  for (int i = 0; i < 9; ++i) {
    float x = -104 + static_cast<float>(i) * 26;
    float h = i % 2 == 0 ? 64.f : 52.f;
    Shape spike = Shape::Polygon({{x - 10, 14}, {x, h}, {x + 10, 14}});
    PaintPart(p, spike, Brush::Linear({x - 10, 30}, Tone::Lighter(Palette::STEEL, 0.3f), {x + 10, 30}, Palette::STEEL_DARK), 2.5f);
  }
  Shape plank = Shape::RoundedRect({-122, 0, 244, 20}, 5);
  PaintPart(p, plank, Brush::Vertical(0, Palette::WOOD_DARK, 20, Palette::WOOD), 3);
  p.Fill(Shape::Box({-118, 7, 236, 5}), team.Main);
  for (float x : {-108.f, 0.f, 108.f}) PaintPart(p, Shape::Circle({x, 10}, 3.5f), Palette::STEEL, 1.5f);
}

// Shared by the battlefield sprite and the icon. It expects a view whose origin is the middle of
// the footprint's ground line, with y upward.
void DrawBuilding(Painter& p, BuildingLook look, const Palette::TeamColors& team) {
  switch (look) {
    case BuildingLook::Wall: return DrawWall(p, team);
    case BuildingLook::ArcherTower: return DrawArcherTower(p, team);
    case BuildingLook::CannonTower: return DrawCannonTower(p, team);
    case BuildingLook::Mine: return DrawMine(p, team);
    case BuildingLook::SpikeTrap: return DrawSpikeTrap(p, team);
  }
}

// The gates' layout in design pixels, the centre of the sprite at the origin.
constexpr int GATE_WIDTH = 128;
constexpr int GATE_HEIGHT = 320;
// The inner plate. Its frame adds 8 on each side, reaching 60 across and 156 up, within the
// sprite's 64 and 160. Art::GateLabelArea is worked out from the same rectangle, so the label
// follows when this moves.
constexpr Rect GATE_PLAQUE{-52, 110, 104, 38};
}  // namespace

Artwork PaintBuilding(BuildingLook look, Combat::UnitOwner owner) {
  Footprint f = FootprintOf(look);
  int width = static_cast<int>(f.Columns * CELL), height = static_cast<int>(f.Rows * CELL);
  Painter p(width, height, 4);
  // Origin at the bottom centre: a wall gets a 128 x 256 image with its origin at pixel (64, 0).
  p.SetView({width * 0.5f, 0}, 1);
  DrawBuilding(p, look, Palette::Team(owner));
  Artwork art;
  art.Pixels = p.ToImage();
  return art;
}

Artwork PaintBuildingIcon(BuildingLook look) {
  Footprint f = FootprintOf(look);
  float w = f.Columns * CELL, h = f.Rows * CELL;
  // Traps lie low in their cell: frame what is painted, not the empty air above.
  if (look == BuildingLook::Mine) h = 60;
  if (look == BuildingLook::SpikeTrap) h = 70;
  // The longer side fills 84% of the icon, about 161 pixels. A wall (128 x 256) is scaled by 0.63;
  // a spike trap, counted as 256 x 70, also by 0.63, and is then centred by its height of about
  // 44.
  float scale = ICON_SIZE * 0.84f / std::max(w, h);
  Painter p(ICON_SIZE, ICON_SIZE, 4);
  p.SetView({ICON_SIZE * 0.5f, (ICON_SIZE - h * scale) * 0.5f}, scale);
  DrawBuilding(p, look, Palette::Team(Combat::UnitOwner::Player));
  return UiArtwork(p);
}

Artwork PaintGridCell(bool valid) {
  Color c = valid ? Color::Hex(0x5BE37A) : Color::Hex(0xFF5A55);
  Painter p(static_cast<int>(CELL), static_cast<int>(CELL), 4);
  p.SetView({CELL * 0.5f, CELL * 0.5f}, 1);
  Shape cell = Shape::RoundedRect({-58, -58, 116, 116}, 16);
  p.Fill(cell, c.WithAlpha(0.3f));
  p.Stroke(cell.Grow(-3), 6, c.WithAlpha(0.95f));
  if (!valid) {
    // The two bars are joined before filling, so the translucent colour is laid once and the
    // crossing is no darker than the arms.
    p.Fill(Shape::Capsule({-26, -26}, {26, 26}, 10).Union(Shape::Capsule({-26, 26}, {26, -26}, 10)), c.WithAlpha(0.7f));
  }
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {0.5f, 0.5f};
  return art;
}

Artwork PaintGate(GateLook look) {
  Color glow = look == GateLook::Multiply ? Color::Hex(0x3EE6C1) : Color::Hex(0xFFB52E);
  Painter p(GATE_WIDTH, GATE_HEIGHT, 4);
  p.SetView({GATE_WIDTH * 0.5f, GATE_HEIGHT * 0.5f}, 1);
  Shape field = Shape::RoundedRect({-42, -150, 84, 262}, 30);
  p.Fill(field, Brush::Vertical(-150, glow.WithAlpha(0.55f), 112, glow.WithAlpha(0.25f)));
  p.Fill(field.Outline(16), glow.WithAlpha(0.4f), 14);
  p.Stroke(field.Grow(-5), 3, Tone::Lighter(glow, 0.6f).WithAlpha(0.85f));
  for (int i = 0; i < 7; ++i) {
    // Steps of 0.618, wrapped to 0..1, scatter the stars sideways without a visible pattern: x is
    // -24, then about 5.7, then -12.7, while y climbs evenly from -120 to 84.
    Vector2 c{-24 + 48 * std::fmod(static_cast<float>(i) * 0.618f, 1.f), -120 + static_cast<float>(i) * 34};
    p.Fill(Shape::Star(c, 4, 7, 2), Color(1, 1, 1, 0.85f));
  }
  for (float side : {-1.f, 1.f}) {
    // The pillars span 40 to 60 on either side, so they cover the field's edges at 42. They are
    // painted before the plaque, which overlaps their tops.
    Shape pillar = Shape::RoundedRect({side * 50 - 10, -158, 20, 272}, 6);
    PaintPart(p, pillar, BrickBrush(Palette::STONE, 18, 20, side < 0 ? 81u : 82u), 3.5f);
    PaintPart(p, Shape::RoundedRect({side * 50 - 14, -160, 28, 16}, 4), Palette::STONE_DARK, 3);
  }
  Shape plaque = Shape::RoundedRect({GATE_PLAQUE.x - 8, GATE_PLAQUE.y - 8, GATE_PLAQUE.width + 16, GATE_PLAQUE.height + 16}, 12);
  PaintPart(p, plaque, Brush::Vertical(GATE_PLAQUE.y, Palette::GOLD_DARK, GATE_PLAQUE.y + GATE_PLAQUE.height, Palette::GOLD), 3.5f);
  p.Fill(Shape::RoundedRect(GATE_PLAQUE, 8), Brush::Vertical(GATE_PLAQUE.y, Color::Hex(0x2A2140), GATE_PLAQUE.y + GATE_PLAQUE.height, Color::Hex(0x43356A)));
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {0.5f, 0.5f};
  return art;
}

// The plaque as fractions of the sprite, measured from its bottom-left corner. Adding half the
// size moves the origin from the centre: x is (-52 + 64) / 128, about 0.094, and y is (110 + 160)
// / 320, about 0.844.
Rect Art::GateLabelArea() {
  return {(GATE_PLAQUE.x + GATE_WIDTH * 0.5f) / GATE_WIDTH, (GATE_PLAQUE.y + GATE_HEIGHT * 0.5f) / GATE_HEIGHT,
          GATE_PLAQUE.width / GATE_WIDTH, GATE_PLAQUE.height / GATE_HEIGHT};
}

}  // namespace Project::Content
