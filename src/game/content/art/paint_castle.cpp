// The castles, the cannon (carriage and a separate barrel that turns about its
// trunnion), the cannon ball and the arrow.
#include <cmath>

#include "game/content/art/image_effects.h"
#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

namespace {
constexpr int CASTLE_WIDTH = 384;  // 3 x 4 world units
constexpr int CASTLE_HEIGHT = 512;

// Cannon layout in design pixels: base origin at the wheels' ground line, barrel origin at its trunnion.
constexpr int BASE_WIDTH = 184;
constexpr int BASE_HEIGHT = 116;
// In pixels from the image's bottom-left corner, so the drawing may use x from -92 to 92 and y
// from -6 to 110.
constexpr Vector2 BASE_ORIGIN{92, 6};
// Measured from the base origin. The carriage paints its iron disc here and Art::Cannon reports
// the same point, so the barrel stays on its mount if this is changed.
constexpr Vector2 TRUNNION{4, 66};
constexpr float BARREL_BACK = -62;   // end of the cascabel knob
constexpr float BARREL_FRONT = 132;  // muzzle face
constexpr int BARREL_HEIGHT = 72;
// Room at both ends for the ink and for the bore's ellipse, which reaches 2 past the muzzle face.
constexpr float BARREL_PADDING = 4;

// Shades from dark at the eaves to light at the tip. The values are captured by copy because the
// brush is used after this function returns; top must differ from bottom, or the division fails.
Brush RoofBrush(const Color& main, float bottom, float top) {
  Color light = Tone::Lighter(main, 0.2f), dark = Tone::Darker(main, 0.25f);
  return Brush([=](Vector2 q) {
    float t = std::clamp((q.y - bottom) / (top - bottom), 0.f, 1.f);
    Color c = Tone::Mix(dark, light, t);
    // Rows of shingles: a darker line at the foot of each row.
    float row = std::fmod(q.y - bottom, 16.f);
    // The line is darkest at the very foot of a row and fades out over 3 pixels.
    return row < 3.f ? Tone::Darker(c, 0.18f * (1.f - row / 3.f)) : c;
  });
}

// A tower body with its right side in shade.
void Tower(Painter& p, const Engine::Rect& body, uint32_t seed, const Color& stone = Palette::STONE) {
  Shape s = Shape::Box(body);
  PaintPart(p, s, BrickBrush(stone, 20, 36, seed), 4);
  p.PushClip(s.Grow(-4));
  // The strip starts 68% across and runs past the right edge; the clip set above trims it and
  // keeps both strips off the ink.
  p.Fill(Shape::Box({body.x + body.width * 0.68f, body.y, body.width, body.height}), Color(0.1f, 0.05f, 0.15f, 0.14f));
  p.Fill(Shape::Box({body.x, body.y, body.width * 0.12f, body.height}), Color(1, 1, 1, 0.1f));
  p.PopClip();
}

void Merlons(Painter& p, float left, float right, float y, float size, uint32_t seed) {
  // Fits as many merlons as it can with gaps of about 0.6 of their size. For the keep, 188 wide
  // with size 22, that is 201.2 / 35.2, so 5. At least two are needed, since the step below
  // divides by count - 1.
  int count = std::max(2, static_cast<int>((right - left + size * 0.6f) / (size * 1.6f)));
  // Stretches the gaps so the first and last merlons are flush with the ends: (188 - 22) / 4 =
  // 41.5 for the keep.
  float step = (right - left - size) / static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i)
    PaintPart(p, Shape::Box({left + static_cast<float>(i) * step, y - 4, size, size + 4}), BrickBrush(Palette::STONE, 20, 36, seed), 4);
}

// The tip is cut flat, 8 wide, rather than drawn to a point. The eaves board goes on last to hide
// the joint between roof and tower.
void ConeRoof(Painter& p, float left, float right, float bottom, float top, const Color& main) {
  float mid = (left + right) * 0.5f;
  Shape roof = Shape::Polygon({{left, bottom}, {right, bottom}, {mid + 4, top}, {mid - 4, top}});
  PaintPart(p, roof, RoofBrush(main, bottom, top), 4);
  PaintPart(p, Shape::RoundedRect({left - 4, bottom - 6, right - left + 8, 12}, 5), Tone::Darker(main, 0.3f), 3);
}

void Window(Painter& p, Vector2 centre, float width, float height) {
  // A corner radius of half the width rounds both ends fully, so height should be greater than
  // width.
  Shape w = Shape::RoundedRect({centre.x - width / 2, centre.y - height / 2, width, height}, width / 2);
  PaintPart(p, w, Brush::Vertical(centre.y - height / 2, Color::Hex(0x1E1A2E), centre.y + height / 2, Color::Hex(0x3A3352)), 3);
  p.Fill(Shape::Capsule({centre.x, centre.y - height / 2 + 3}, {centre.x, centre.y + height / 2 - 6}, 2), Palette::STONE_DARK);
}

// Hangs down from top. The lower edge is notched by 0.4 of the width: a banner 34 wide ending at y
// = 200 has its notch at 213.6. The rod is painted last to cover the cloth's upper edge.
void Banner(Painter& p, float left, float top, float width, float length, const Palette::TeamColors& team) {
  float bottom = top - length;
  Shape cloth = Shape::Polygon({{left, top}, {left + width, top}, {left + width, bottom}, {left + width / 2, bottom + width * 0.4f}, {left, bottom}});
  PaintPart(p, cloth, Brush::Linear({left, top}, team.Light, {left + width, bottom}, team.Dark), 3);
  p.Stroke(cloth.Grow(-6), 2.5f, Palette::GOLD);
  Shape crest = Shape::Star({left + width / 2, top - length * 0.4f}, 5, width * 0.28f, width * 0.12f);
  p.Fill(crest, Palette::GOLD);
  PaintPart(p, Shape::Capsule({left - 6, top + 2}, {left + width + 6, top + 2}, 6), Palette::WOOD_DARK, 2);
}

void Gate(Painter& p, float left, float right, float height) {
  float width = right - left;
  // The rounded box starts one width below the ground, and the intersection cuts that part away.
  // What remains has a round top and a straight foot.
  Shape arch = Shape::RoundedRect({left, -width, width, height + width}, width / 2).Intersect(Shape::Box({left, 0, width, height}));
  // The same arch grown by 8 goes underneath, so only a stone surround shows once the door is
  // painted.
  PaintPart(p, arch.Grow(8), BrickBrush(Palette::STONE_DARK, 14, 22, 3u), 3);
  Brush planks([=](Vector2 q) {
    // Counting planks from the left edge keeps the value positive inside the door; the castle's
    // gate, 60 wide, gets four planks of 15.
    float lane = std::fmod(q.x - left, 15.f);
    Color c = Tone::Mix(Palette::WOOD_DARK, Palette::WOOD, 0.4f + 0.3f * std::sin(q.x * 0.9f));
    return lane < 2.f ? Tone::Darker(c, 0.35f) : c;
  });
  PaintPart(p, arch, planks, 4);
  for (float y : {height * 0.25f, height * 0.6f}) p.Fill(Shape::Box({left + 4, y, width - 8, 6}), Palette::IRON);
  p.Fill(Shape::Circle({right - 14, height * 0.42f}, 4), Palette::GOLD);
}

// Origin at the bottom centre. Painting order gives the depth: the keep covers 14 pixels of the
// back tower, and the front tower 14 of the keep. Each body has its own seed, so their block
// patterns differ.
Artwork PaintCastleFacingRight(Combat::UnitOwner owner) {
  Palette::TeamColors team = Palette::Team(owner);
  Painter p(CASTLE_WIDTH, CASTLE_HEIGHT, 3);
  p.SetView({CASTLE_WIDTH * 0.5f, 0}, 1);
  // Back tower, keep, front tower: back to front.
  Tower(p, {-178, 0, 78, 292}, 41u, Tone::Darker(Palette::STONE, 0.06f));
  ConeRoof(p, -190, -88, 290, 386, team.Main);
  PaintFlag(p, {-139, 382}, 46, 44, team.Main);
  Window(p, {-139, 226}, 16, 30);
  Tower(p, {-114, 0, 188, 334}, 42u);
  Merlons(p, -114, 74, 334, 22, 42u);
  Banner(p, -90, 310, 34, 110, team);
  Banner(p, 16, 310, 34, 110, team);
  Window(p, {-20, 262}, 18, 34);
  Gate(p, -54, 6, 128);
  PaintFlag(p, {-20, 352}, 70, 58, team.Main);
  Tower(p, {60, 0, 92, 262}, 43u);
  ConeRoof(p, 48, 164, 260, 372, team.Main);
  PaintFlag(p, {106, 368}, 46, 44, team.Main);
  Window(p, {106, 196}, 16, 30);
  Window(p, {106, 110}, 14, 24);
  // A plinth of darker stone along the foot.
  PaintPart(p, Shape::Box({-184, -4, 342, 26}), BrickBrush(Palette::STONE_DARK, 13, 40, 44u), 4);
  Artwork art;
  art.Pixels = p.ToImage();
  return art;
}
}  // namespace

Artwork PaintCastle(Combat::UnitOwner owner) {
  // Team colours are already in the pixels before any mirroring, so only the shape and its shading
  // are turned round.
  Artwork art = PaintCastleFacingRight(owner);
  // The enemy's castle stands on the right and faces the other way.
  if (owner == Combat::UnitOwner::Enemy) art.Pixels = ImageEffects::MirroredX(art.Pixels);
  return art;
}

// Painted from back to front: shadow, carriage, straps, trunnion, then the wheel. The barrel is a
// separate image.
Artwork PaintCannonBase(Combat::UnitOwner owner) {
  Palette::TeamColors team = Palette::Team(owner);
  Painter p(BASE_WIDTH, BASE_HEIGHT, 4);
  p.SetView(BASE_ORIGIN, 1);
  PaintGroundShadow(p, -8, 74);
  // The trail and cheek of the carriage, rising to the trunnion.
  Shape cheek = Shape::Polygon({{-84, 4}, {-76, -2}, {44, 14}, {46, 42}, {22, 70}, {-10, 70}, {-42, 40}});
  Brush boards([](Vector2 q) {
    Color c = Tone::Mix(Palette::WOOD_DARK, Palette::WOOD, std::clamp(q.y / 70.f, 0.f, 1.f) * 0.7f + 0.3f);
    // The small share of x tilts the seams slightly. Adding 100 keeps the value positive for the
    // lowest, leftmost points of the cheek, where fmod would otherwise go negative.
    return std::fmod(q.y + q.x * 0.12f + 100.f, 14.f) < 2.f ? Tone::Darker(c, 0.3f) : c;
  });
  PaintPart(p, cheek, boards, 3.5f);
  // Painted iron straps in the side's colour.
  PaintPart(p, Shape::Capsule({-78, 6}, {40, 19}, 9), LitBrush(Shape::Box({-78, 6, 118, 13}), team.Main), 2.5f);
  // LitBrush reads only the shape's bounds, so a plain box around the strap's ends is enough to
  // place the light.
  PaintPart(p, Shape::Capsule({-40, 40}, {-6, 68}, 9), LitBrush(Shape::Box({-40, 40, 34, 28}), team.Main), 2.5f);
  PaintPart(p, Shape::Capsule({-6, 68}, {22, 68}, 9), LitBrush(Shape::Box({-6, 64, 28, 8}), team.Main), 2.5f);
  PaintPart(p, Shape::Circle(TRUNNION, 12), LitBrush(Shape::Circle(TRUNNION, 12), Palette::IRON, 0.3f), 3);
  // The spoked wheel in front.
  Vector2 hub{10, 34};
  // The radius equals the hub's height of 34, so the tyre just touches the ground line. The discs
  // that follow shrink inward, each leaving a ring of the one before: tyre, wooden rim, ink line,
  // dark centre.
  PaintPart(p, Shape::Circle(hub, 34), Palette::IRON, 3.5f);
  p.Fill(Shape::Circle(hub, 27), Palette::WOOD);
  p.Fill(Shape::Circle(hub, 21.5f), Palette::INK);
  p.Fill(Shape::Circle(hub, 19), Color::Hex(0x5A3A24));
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * Engine::Mathf::PI / 4.f + 0.2f;
    // Eight spokes, 45 degrees apart, turned by 0.2 radians so that none stands upright. They run
    // into the rim, and the ink ring stroked afterwards covers their ends.
    p.Fill(Shape::Capsule(hub, hub + Vector2{std::cos(a), std::sin(a)} * 26.f, 5.5f), Palette::WOOD);
  }
  p.Stroke(Shape::Circle(hub, 27), 2.5f, Palette::INK);
  PaintPart(p, Shape::Circle(hub, 9), team.Main, 2.5f);
  p.Fill(Shape::Circle(hub, 3.5f), Palette::GOLD);
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {BASE_ORIGIN.x / BASE_WIDTH, BASE_ORIGIN.y / BASE_HEIGHT};
  return art;
}

Artwork PaintCannonBarrel(Combat::UnitOwner owner) {
  Palette::TeamColors team = Palette::Team(owner);
  // 132 + 62 + 2 * 4 = 202 pixels, with the trunnion 66 from the left edge.
  int width = static_cast<int>(BARREL_FRONT - BARREL_BACK + 2 * BARREL_PADDING);
  Vector2 origin{BARREL_PADDING - BARREL_BACK, BARREL_HEIGHT * 0.5f};
  Painter p(width, BARREL_HEIGHT, 4);
  p.SetView(origin, 1);
  // Runs across the barrel, brightest at 0.8, about y = 15.6. Sharing one brush keeps the
  // highlight in line over the knob, tube and rings.
  Brush metal = Brush::Along({0, -26}, {0, 26},
                             Engine::Gradient({{0.f, Tone::Darker(Palette::IRON, 0.45f)}, {0.62f, Palette::IRON},
                                               {0.8f, Tone::Lighter(Palette::IRON, 0.45f)}, {1.f, Palette::IRON}}));
  // Centred 9 in front of BARREL_BACK with radius 9, so its rear touches that limit. The tube,
  // painted next, covers its front.
  PaintPart(p, Shape::Circle({BARREL_BACK + 9, 0}, 9), metal, 3);
  Shape tube = Shape::Polygon({{-48, -26}, {BARREL_FRONT - 14, -19}, {BARREL_FRONT - 14, 19}, {-48, 26}})
                   .Union(Shape::RoundedRect({-54, -26, 16, 52}, 10));
  PaintPart(p, tube, metal, 3.5f);
  PaintPart(p, Shape::RoundedRect({BARREL_FRONT - 20, -24, 20, 48}, 5), metal, 3.5f);
  for (float x : {-28.f, 36.f}) PaintPart(p, Shape::RoundedRect({x, -25, 9, 50}, 3), metal, 2.5f);
  PaintPart(p, Shape::Box({BARREL_FRONT - 40, -21, 12, 42}), LitBrush(Shape::Box({0, -21, 12, 42}), team.Main), 2.5f);
  p.Fill(Shape::Ellipse({BARREL_FRONT - 1, 0}, 3, 14), Color::Hex(0x15121C));
  PaintPart(p, Shape::Circle({0, 0}, 8), LitBrush(Shape::Circle({0, 0}, 8), Palette::STEEL_DARK, 0.3f), 2.5f);
  Artwork art;
  art.Pixels = p.ToImage();
  // The trunnion is the pivot, 66 / 202 or about 0.327 across, so turning the sprite leaves that
  // point in place on the carriage.
  art.Pivot = {origin.x / static_cast<float>(width), 0.5f};
  return art;
}

Artwork PaintCannonBall() {
  Painter p(44, 44, 4);
  p.SetView({22, 22}, 1);
  Shape ball = Shape::Circle({0, 0}, 19);
  PaintPart(p, ball, Brush::Radial({-6, 7}, 26, Tone::Lighter(Palette::IRON, 0.35f), Tone::Darker(Palette::IRON, 0.45f)), 2.5f);
  p.Fill(Shape::Ellipse({-7, 8}, 5, 3.5f), Color(1, 1, 1, 0.55f), 2);
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {0.5f, 0.5f};
  return art;
}

// Points toward +x, the direction of zero rotation. The feathers are one shape painted twice,
// flipped by side.
Artwork PaintArrow() {
  Painter p(76, 18, 4);
  p.SetView({38, 9}, 1);
  PaintPart(p, Shape::Capsule({-30, 0}, {26, 0}, 3.5f), Palette::WOOD, 1.2f);
  PaintPart(p, Shape::Polygon({{24, -5.5f}, {36, 0}, {24, 5.5f}}), Palette::STEEL, 1.5f);
  for (float side : {-1.f, 1.f})
    PaintPart(p, Shape::Polygon({{-34, side * 6.5f}, {-22, 1.5f * side}, {-28, 0.5f * side}, {-36, side * 6}}), Palette::WHITE, 1.2f);
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {0.5f, 0.5f};
  return art;
}

// Converts design pixels to world units. The trunnion is relative to the base's pivot and comes to
// about (0.031, 0.516); the muzzle is relative to the trunnion and lies about 1.03 along the
// unturned barrel.
CannonLayout Art::Cannon() {
  return {TRUNNION / WORLD_PIXELS_PER_UNIT, Vector2{BARREL_FRONT, 0} / WORLD_PIXELS_PER_UNIT};
}

}  // namespace Project::Content
