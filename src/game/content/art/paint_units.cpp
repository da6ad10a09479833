// The unit figures: chunky, outlined, facing +x, feet on y = 0. Design units are
// world-art pixels (128 to a world unit), so a soldier stands about 0.7 units tall.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/content/art/image_effects.h"
#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Palette::TeamColors;

namespace {
// Draws unit figures from simple shapes, as world sprites in a side's colours and as square icons.
// PaintUnit and PaintUnitIcon both ask FrameOf how much space a look needs, set the painter's view
// from it, and let DrawFigure pick the routine that paints the body. Those routines share one
// coordinate system, with x = 0 near the middle of the body and the ground at y = 0, and build
// figures from helpers such as Legs, Torso, Head and Arm. Depth comes from call order alone: what
// is painted later lies in front, so moving a call changes what hides what.
constexpr Color TROUSERS = Color::Hex(0x4B3B33);
constexpr Color OLIVE = Color::Hex(0x5E5B34);
constexpr Color BONE = Color::Hex(0xEDE3CF);
constexpr Color GIANT_SKIN = Color::Hex(0xB9AE6E);
constexpr Color ERMINE = Color::Hex(0xF7F4EE);
constexpr Color BEARD = Color::Hex(0xECE8E2);
constexpr Color RUBY = Color::Hex(0xE0314B);
constexpr Color GOBLIN_SKIN = Color::Hex(0x86C24F);
constexpr Color BOMB_BLACK = Color::Hex(0x32323C);
constexpr Color UNIT_FLAME = Color::Hex(0xFF9F2E);
constexpr Color SHADOW_CLOTH = Color::Hex(0x3A3346);
constexpr Color BRASS_BELT = Color::Hex(0xD9A441);

/// The box a figure needs around its feet, in design pixels.
struct FigureFrame {
  // There is no lower bound because figures stand on y = 0; the space below the feet is added by
  // the callers. MinX is negative, since the body straddles x = 0.
  float MinX, MaxX, Top;
};

// These numbers set the canvas size and the icon scale, and must be kept in step with the drawing
// routines by hand. The spearman's point, for example, ends 22 units beyond a spear head at y 124,
// at about y 145.9, hence a Top of 146. A figure that outgrows its box loses its edge once the
// padding is used up.
FigureFrame FrameOf(UnitLook look) {
  switch (look) {
    case UnitLook::Soldier: return {-34, 38, 96};
    case UnitLook::Knight: return {-46, 42, 120};
    case UnitLook::Scout: return {-34, 38, 86};
    case UnitLook::Archer: return {-30, 55, 92};
    case UnitLook::Spearman: return {-30, 42, 146};
    case UnitLook::Giant: return {-68, 74, 204};
    case UnitLook::King:
    case UnitLook::WarlordKing: return {-40, 42, 132};
    case UnitLook::Goblin: return {-34, 36, 78};
    case UnitLook::Bomber: return {-34, 44, 104};
    case UnitLook::Assassin: return {-34, 42, 96};
    case UnitLook::MachineGunner: return {-34, 62, 98};
    case UnitLook::RocketLauncher: return {-40, 58, 104};
    case UnitLook::Wizard: return {-36, 46, 124};
  }
  // Fallback for a value without a case; DrawFigure paints nothing for such a value.
  return {-40, 40, 100};
}

// Turns a vector a quarter turn counter-clockwise and keeps its length: (1, 0) becomes (0, 1).
// Given a unit direction, multiplying the result by a number gives an exact sideways distance,
// which the blades and guards rely on.
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }

void Head(Painter& p, Vector2 centre, float r, const Color& skin = Palette::SKIN) {
  Shape head = Shape::Circle(centre, r);
  PaintPart(p, head, LitBrush(head, skin, 0.12f));
  // A single eye set towards +x makes the head look that way. With r = 13 it sits about 6.2 right
  // of the centre and 1 above it, so headgear painted afterwards must stay clear of that spot
  // unless it is meant to cover it.
  p.Fill(Shape::Ellipse(centre + Vector2{r * 0.48f, r * 0.08f}, r * 0.13f, r * 0.21f), Palette::INK);
  p.Fill(Shape::Ellipse(centre + Vector2{r * 0.2f, -r * 0.42f}, r * 0.18f, r * 0.1f), Tone::Darker(skin, 0.12f));
}

// Paints the rear leg first and 15% darker, so the front one overlaps it and reads as nearer. The
// hips have square joins to nothing, so callers paint a skirt or torso afterwards to cover the leg
// tops.
void Legs(Painter& p, float hipY, float spread, float thickness, const Color& trousers, const Color& boots) {
  for (float side : {-1.f, 1.f}) {
    float x = side * spread;
    Color c = side < 0 ? Tone::Darker(trousers, 0.15f) : trousers;
    PaintPart(p, Shape::Capsule({x, hipY}, {x, thickness * 0.6f}, thickness), c, 2.5f);
    // The fixed 5 units are added on the +x side only and form the toe. With a thickness of 10 the
    // boot runs from x - 6 to x + 11.
    Shape boot = Shape::RoundedRect({x - thickness * 0.6f, 0, thickness * 1.2f + 5, thickness * 0.8f}, thickness * 0.38f);
    PaintPart(p, boot, side < 0 ? Tone::Darker(boots, 0.15f) : boots, 2.5f);
  }
}

void Hand(Painter& p, Vector2 at, float r, const Color& skin = Palette::SKIN) { PaintPart(p, Shape::Circle(at, r), skin, 2.f); }

void Arm(Painter& p, Vector2 shoulder, Vector2 hand, float thickness, const Color& sleeve) {
  PaintPart(p, Shape::Capsule(shoulder, hand, thickness), sleeve, 2.5f);
}

// A straight blade from the hand toward `tip`, with cross-guard, grip and pommel.
void Sword(Painter& p, Vector2 hand, Vector2 tip, float width) {
  Vector2 dir = (tip - hand).Normalized(), side = Perp(dir);
  Vector2 start = hand + dir * 6.f;
  Shape blade = Shape::Polygon({start + side * width, tip - dir * (width * 1.8f) + side * width, tip,
                                tip - dir * (width * 1.8f) - side * width, start - side * width});
  PaintPart(p, blade, Brush::Linear(start + side * width, Tone::Lighter(Palette::STEEL, 0.3f), start - side * width, Palette::STEEL_DARK), 2.5f);
  p.Fill(Shape::Capsule(start + dir * 4.f, tip - dir * (width * 3.f), 1.6f), Palette::STEEL_DARK);
  PaintPart(p, Shape::Capsule(hand - dir * 6.f, hand + dir * 4.f, 5), Palette::LEATHER, 2.f);
  // The guard covers the joint between blade and grip, so it follows both. It reaches 6 units past
  // the blade on either side.
  PaintPart(p, Shape::Capsule(hand + dir * 5.f + side * (width + 6), hand + dir * 5.f - side * (width + 6), 5), Palette::GOLD, 2.f);
  PaintPart(p, Shape::Circle(hand - dir * 7.5f, 3.5f), Palette::GOLD, 1.5f);
}

void Skirt(Painter& p, float bottom, float top, float halfBottom, float halfTop, const Color& c) {
  // The front edge is pushed out by 2 at the bottom and 1 at the top, so the cloth hangs slightly
  // towards the facing side. The soldier's hem runs from -15 to 17.
  PaintPart(p, Shape::Polygon({{-halfBottom, bottom}, {halfBottom + 2, bottom}, {halfTop + 1, top}, {-halfTop, top}}), c, 2.5f);
}

void Belt(Painter& p, float y, float halfWidth) {
  PaintPart(p, Shape::Box({-halfWidth, y, halfWidth * 2, 5}), Palette::LEATHER, 1.5f);
  // The buckle sits off centre towards +x to match the turned body, and stands half a unit proud
  // of the strap above and below.
  PaintPart(p, Shape::Box({halfWidth * 0.25f, y - 0.5f, 6, 6}), Palette::GOLD, 1.5f);
}

// Takes the top edge rather than a height. It returns the shape unpainted so that the caller can
// rotate it first and pass the same shape to LitBrush.
Shape Torso(float halfWidth, float bottom, float top, float radius) {
  return Shape::RoundedRect({-halfWidth, bottom, halfWidth * 2, top - bottom}, radius);
}

void DrawSoldier(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 2, 28);
  Vector2 swordHand{-17, 44};
  // Sword, rear arm and hand come before the body, which puts them behind it; the hand follows the
  // sword so that it closes over the grip.
  Sword(p, swordHand, {-6, 94}, 4.5f);
  Arm(p, {-9, 56}, swordHand, 9, team.Dark);
  Hand(p, swordHand, 5);
  Legs(p, 28, 7, 10, TROUSERS, Palette::LEATHER);
  Skirt(p, 16, 32, 15, 13, team.Dark);
  Shape torso = Torso(14, 24, 59, 9);
  PaintPart(p, torso, LitBrush(torso, team.Main));
  Belt(p, 28, 14);
  Head(p, {2, 70}, 13);
  // The box keeps the part of the circle above y 69, which turns it into a dome and leaves the
  // face free. The steel band painted next at the same height hides the cut edge.
  Shape helmet = Shape::Circle({2, 72}, 15).Intersect(Shape::Box({-20, 69, 40, 30}));
  PaintPart(p, helmet, LitBrush(helmet, Palette::STEEL, 0.25f));
  PaintPart(p, Shape::Capsule({-14, 69}, {18, 69}, 5), Palette::STEEL_DARK, 2);
  PaintPart(p, Shape::Capsule({13, 69}, {13, 60}, 4), Palette::STEEL_DARK, 1.5f);
  // Painted last, the shield hides the front side of the torso, which is why no front arm is
  // drawn.
  Shape shield = Shape::Circle({18, 40}, 16.5f);
  PaintPart(p, shield, LitBrush(shield, team.Main, 0.22f));
  p.Stroke(Shape::Circle({18, 40}, 11), 2.5f, team.Light);
  PaintPart(p, Shape::Circle({18, 40}, 4.5f), Palette::GOLD, 1.5f);
}

void DrawKnight(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 0, 34);
  // A spiked mace held back and up.
  Vector2 hand{-22, 52};
  PaintPart(p, Shape::Capsule(hand, {-32, 98}, 6), Palette::WOOD_DARK, 2);
  Vector2 head{-33, 101};
  // Eight spikes, 45 degrees apart, start at the centre of the mace head and reach 16 units out.
  // The ball of radius 10 painted afterwards covers their bases and leaves 6 units showing.
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * Engine::Mathf::PI / 4.f;
    Vector2 d{std::cos(a), std::sin(a)};
    PaintPart(p, Shape::Polygon({head + Perp(d) * 4.f, head + d * 16.f, head - Perp(d) * 4.f}), Palette::STEEL, 1.5f);
  }
  Shape maceHead = Shape::Circle(head, 10);
  PaintPart(p, maceHead, LitBrush(maceHead, Palette::IRON, 0.3f));
  Arm(p, {-14, 66}, hand, 12, Palette::STEEL_DARK);
  PaintPart(p, Shape::Circle(hand, 6.5f), Palette::STEEL, 2);
  Legs(p, 34, 9, 13, Palette::STEEL_DARK, Palette::STEEL);
  // Hides the tops of the legs, as Skirt does for other figures; the torso then overlaps its upper
  // edge.
  PaintPart(p, Shape::Polygon({{-21, 24}, {22, 24}, {20, 40}, {-19, 40}}), Palette::STEEL_DARK, 2.5f);
  Shape torso = Torso(20, 30, 76, 11);
  PaintPart(p, torso, LitBrush(torso, Palette::STEEL, 0.25f));
  Shape tabard = Shape::Polygon({{-13, 73}, {14, 73}, {16, 24}, {1, 16}, {-14, 24}});
  PaintPart(p, tabard, LitBrush(tabard, team.Main), 2.5f);
  p.Fill(Shape::Capsule({1, 32}, {1, 64}, 5), team.Light);
  p.Fill(Shape::Capsule({-7, 54}, {9, 54}, 5), team.Light);
  // The rear shoulder is painted before the helm and the front one after it, so the helm sits
  // between the two.
  PaintPart(p, Shape::Circle({-17, 71}, 11), LitBrush(Shape::Circle({-17, 71}, 11), Palette::STEEL, 0.25f));
  // Plume, then the great helm over it.
  PaintPart(p, Shape::TaperedCapsule({2, 104}, {-30, 112}, 13, 5), team.Main, 2.5f);
  PaintPart(p, Shape::TaperedCapsule({0, 100}, {-24, 100}, 9, 4), team.Dark, 2);
  // The helm stands in for Head: no face is painted, just a slit and breathing holes shifted
  // towards +x.
  Shape helm = Shape::RoundedRect({-13, 72, 30, 34}, 10);
  PaintPart(p, helm, LitBrush(helm, Palette::STEEL, 0.28f));
  p.Fill(Shape::Capsule({4, 89}, {16, 89}, 3.5f), Palette::INK);
  p.Fill(Shape::Capsule({2, 84}, {2, 104}, 2), Palette::STEEL_DARK);
  for (Vector2 c : {Vector2{9, 80}, Vector2{13, 80}, Vector2{11, 77}}) p.Fill(Shape::Circle(c, 1.3f), Palette::INK);
  PaintPart(p, Shape::Circle({15, 70}, 11), LitBrush(Shape::Circle({15, 70}, 11), Palette::STEEL, 0.25f));
  // Kite shield in front.
  Shape shield = Shape::Polygon({{9, 80}, {38, 80}, {38, 54}, {23, 26}, {9, 54}});
  PaintPart(p, shield, LitBrush(shield, team.Main, 0.22f));
  p.Stroke(shield.Grow(-5.5f), 2.5f, Palette::STEEL);
  p.Fill(Shape::Capsule({23, 72}, {23, 40}, 4.5f), Palette::GOLD);
  p.Fill(Shape::Capsule({15, 63}, {31, 63}, 4.5f), Palette::GOLD);
}

void DrawScout(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 0, 22);
  // Mid-stride: back leg pushing off, front knee raised.
  PaintPart(p, Shape::Capsule({-3, 28}, {-15, 7}, 8), Tone::Darker(OLIVE, 0.15f), 2.5f);
  PaintPart(p, Shape::Ellipse({-14, 4.5f}, 7, 4.5f), Tone::Darker(Palette::LEATHER, 0.15f), 2);
  PaintPart(p, Shape::Capsule({3, 28}, {13, 17}, 8), OLIVE, 2.5f);
  PaintPart(p, Shape::Capsule({13, 17}, {12, 6}, 8), OLIVE, 2.5f);
  PaintPart(p, Shape::Ellipse({16, 4.5f}, 7.5f, 4.5f), Palette::LEATHER, 2);
  // A scarf streaming back.
  PaintPart(p, Shape::Polygon({{0, 54}, {-26, 60}, {-31, 51}, {-21, 52}, {-29, 44}, {-1, 47}}), team.Light, 2.5f);
  Arm(p, {-1, 46}, {-13, 34}, 7, team.Dark);
  Hand(p, {-13, 33}, 4);
  // A negative angle turns clockwise, so the body leans forward about a point at the hips. The top
  // centre moves from (0, 52) to about (6.3, 51.2), which is why the head sits at x 8.
  Shape torso = Torso(10, 24, 52, 8).Rotated(-14, {0, 26});
  PaintPart(p, torso, LitBrush(torso, team.Main));
  // Needs the same angle and turning point as the torso, or the belt would slide off the leaning
  // body.
  PaintPart(p, Shape::Box({-10.5f, 27, 21, 4}).Rotated(-14, {0, 26}), Palette::LEATHER, 1.5f);
  Head(p, {8, 61}, 11);
  Shape cap = Shape::Circle({7, 63}, 12.5f).Intersect(Shape::Box({-8, 62, 30, 20}))
                  .Union(Shape::TaperedCapsule({3, 71}, {-11, 67}, 11, 5));
  PaintPart(p, cap, LitBrush(cap, team.Dark));
  PaintPart(p, Shape::TaperedCapsule({0, 72}, {-12, 86}, 5, 1.5f), team.Light, 1.5f);
  Arm(p, {5, 46}, {18, 38}, 7, team.Main);
  // The dagger hangs on `hand` and `dir`, so changing either moves blade and guard together. The
  // arm ends at its own written-out position and has to be moved separately.
  Vector2 hand{19, 38}, dir = Vector2{1, 0.3f}.Normalized();
  PaintPart(p, Shape::Polygon({hand + dir * 3.f + Perp(dir) * 3.f, hand + dir * 17.f, hand + dir * 3.f - Perp(dir) * 3.f}),
            Palette::STEEL, 2);
  PaintPart(p, Shape::Capsule(hand + Perp(dir) * 6.f, hand - Perp(dir) * 6.f, 3.5f), Palette::GOLD, 1.5f);
  Hand(p, hand, 4.5f);
}

void DrawArcher(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 2, 25);
  // Quiver on the back with fletchings showing.
  Shape quiver = Shape::RoundedRect({-6, -16, 12, 34}, 4).Rotated(24, {0, 0}).Translated({-14, 50});
  for (float dx : {-3.f, 2.f}) {
    // Finds the quiver's mouth: 18 is the top of the untilted shape (-16 + 34) and 0.42 radians is
    // its 24 degrees, which gives about (-21.3, 66.4). Change the quiver's tilt, length or place
    // and this line has to follow.
    Vector2 a = Vector2{-14, 50} + Vector2{-std::sin(0.42f), std::cos(0.42f)} * 18.f + Vector2{dx, 0};
    PaintPart(p, Shape::Polygon({a, a + Vector2{-6, 10}, a + Vector2{1, 12}, a + Vector2{4, 2}}), dx < 0 ? team.Light : ERMINE, 1.5f);
  }
  // Painted after the feathers so that it covers their roots.
  PaintPart(p, quiver, LitBrush(quiver, Palette::LEATHER));
  Legs(p, 28, 6.5f, 9, OLIVE, Palette::LEATHER);
  Skirt(p, 17, 31, 14, 12, team.Dark);
  Shape torso = Torso(13, 24, 57, 9);
  PaintPart(p, torso, LitBrush(torso, team.Main));
  p.Fill(Shape::Capsule({-9, 55}, {11, 28}, 4), Palette::LEATHER);
  Belt(p, 27, 13);
  // Hood with its point at the back, then the face in its opening.
  Shape hood = Shape::Circle({1, 70}, 16.5f).Union(Shape::Polygon({{-10, 81}, {-26, 64}, {-11, 60}}));
  PaintPart(p, hood, LitBrush(hood, team.Dark));
  Head(p, {6, 67}, 11.5f);
  // The arc from 60 to 250 degrees runs over the top, back and underside of the face and leaves
  // the +x side open, forming the hood's rim.
  p.Stroke(Shape::Arc({6, 67}, 12.5f, 2, 60, 250), 3, team.Dark);
  // Bow held out in front, arrow nocked.
  Vector2 bowCentre{8, 46};
  // The half angle appears again as plain 62 in the arc below. Both must agree, or the string
  // would no longer meet the bow's ends.
  float r = 30, spread = 62 * Engine::Mathf::Deg2Rad;
  Vector2 top = bowCentre + Vector2{std::cos(spread), std::sin(spread)} * r;
  Vector2 bottom = bowCentre + Vector2{std::cos(spread), -std::sin(spread)} * r;
  // The string is two straight pieces meeting at the drawing hand, (12, 46). The bow's ends lie at
  // x 22.1, so the string is pulled back about 10 units. It is painted before the wood, which
  // covers its ends.
  p.Fill(Shape::Capsule(top, {12, 46}, 1.6f).Union(Shape::Capsule({12, 46}, bottom, 1.6f)), Color::Hex(0xF2EEE4));
  PaintPart(p, Shape::Arc(bowCentre, r, 5, -62, 62), LitBrush(Shape::Circle(bowCentre, r), Palette::WOOD), 2);
  PaintPart(p, Shape::Capsule({12, 46}, {45, 46}, 3), Palette::WOOD_DARK, 1.2f);
  PaintPart(p, Shape::Polygon({{44, 41.5f}, {53, 46}, {44, 50.5f}}), Palette::STEEL, 1.5f);
  PaintPart(p, Shape::Polygon({{10, 46}, {16, 46}, {13, 51}, {7, 51}}), team.Light, 1.2f);
  // The front hand lands at x 37, beside the middle of the bow at 8 + 30 = 38; the rear hand lands
  // on the bend of the string. Both come last so that they grip what they hold.
  Arm(p, {4, 52}, {36, 46}, 7, team.Main);
  Hand(p, {37, 46}, 4.5f);
  Arm(p, {-3, 50}, {12, 46}, 7, team.Dark);
  Hand(p, {12, 46}, 4.5f);
}

void DrawSpearman(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 2, 25);
  Vector2 butt{20, 3}, head{29, 124};
  // Shaft, pennant and point take their direction from these two ends, so the spear can be tilted
  // by moving `butt` or `head`. The front hand is placed separately and must be moved along.
  Vector2 dir = (head - butt).Normalized(), side = Perp(dir);
  // Pennant below the head, then shaft and leaf-shaped point.
  Vector2 pennant = head - dir * 8.f;
  // Starts and ends on the shaft's line, 8 and 20 units below the head. The body and the shaft are
  // painted later and cover its inner edge.
  PaintPart(p, Shape::Polygon({pennant, pennant + Vector2{-24, -3}, pennant + Vector2{-15, -8}, pennant + Vector2{-22, -15},
                               pennant - dir * 12.f}),
            LitBrush(Shape::Circle(pennant, 20), team.Main), 2);
  Arm(p, {-9, 60}, {-15, 42}, 9, team.Dark);
  Hand(p, {-15, 41}, 5);
  Legs(p, 30, 7, 10, TROUSERS, Palette::LEATHER);
  Skirt(p, 18, 34, 15, 13, team.Dark);
  Shape torso = Torso(14, 26, 62, 9);
  PaintPart(p, torso, LitBrush(torso, team.Main));
  Shape plate = Shape::RoundedRect({-10, 37, 22, 22}, 7);
  PaintPart(p, plate, LitBrush(plate, Palette::STEEL, 0.25f), 2);
  Belt(p, 30, 14);
  Head(p, {3, 74}, 13);
  Shape dome = Shape::Circle({3, 76}, 14).Intersect(Shape::Box({-15, 75, 40, 20}));
  PaintPart(p, dome, LitBrush(dome, Palette::STEEL, 0.25f));
  // The wide, flat brim at y 76 covers the straight cut of the dome at 75.
  PaintPart(p, Shape::Ellipse({3, 76}, 22, 4.5f), LitBrush(Shape::Circle({3, 76}, 22), Palette::STEEL_DARK, 0.3f), 2);
  // Painted after body and helmet, so the spear passes in front of them; the front arm follows so
  // that its hand closes around the shaft.
  PaintPart(p, Shape::Capsule(butt, head, 5), LitBrush(Shape::Capsule(butt, head, 5), Palette::WOOD), 2);
  Vector2 tip = head + dir * 22.f;
  // Leaf outline: 2.5 to either side at the shaft, widest with 6.5 after 6 units, closing at the
  // tip after 22. The corners go around the edge in order, which keeps the outline from crossing
  // itself.
  Shape point = Shape::Polygon({head - side * 2.5f, head + dir * 6.f + side * 6.5f, tip, head + dir * 6.f - side * 6.5f, head + side * 2.5f});
  PaintPart(p, point, Brush::Linear(head + side * 6.f, Tone::Lighter(Palette::STEEL, 0.3f), head - side * 6.f, Palette::STEEL_DARK), 2);
  Arm(p, {7, 58}, {24, 48}, 9, team.Main);
  Hand(p, {25, 48}, 5.5f);
}

void DrawGiant(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 0, 62);
  Color skinDark = Tone::Darker(GIANT_SKIN, 0.15f);
  // A studded club raised behind.
  Vector2 hand{-50, 112};
  // Painted before the arm and hand so that the fist lies over the handle.
  Shape club = Shape::TaperedCapsule(hand, {-30, 194}, 13, 32);
  PaintPart(p, club, LitBrush(club, Palette::WOOD, 0.25f));
  for (Vector2 c : {Vector2{-40, 184}, Vector2{-26, 180}, Vector2{-34, 166}, Vector2{-22, 196}}) PaintPart(p, Shape::Circle(c, 3.2f), Palette::STEEL, 1.5f);
  Arm(p, {-30, 138}, hand, 30, skinDark);
  Hand(p, hand, 14, skinDark);
  for (float side : {-1.f, 1.f}) {
    float x = side * 22;
    Color c = side < 0 ? skinDark : GIANT_SKIN;
    // The giant has bare legs and broad feet, so Legs with its boots is not used. The order is the
    // same: rear side first, in the darker skin.
    PaintPart(p, Shape::Capsule({x, 76}, {x + 2, 20}, 34), c);
    PaintPart(p, Shape::Ellipse({x + 8, 10}, 23, 11), c);
    PaintPart(p, Shape::RoundedRect({x - 16, 20, 35, 16}, 6), side < 0 ? Tone::Darker(team.Dark, 0.15f) : team.Dark, 2.5f);
  }
  // The two cloths cover the tops of the legs; the belly and the belt then cover the upper edge of
  // the cloths.
  PaintPart(p, Shape::Polygon({{-42, 54}, {44, 54}, {46, 84}, {-44, 84}}), team.Main);
  PaintPart(p, Shape::Polygon({{-12, 30}, {16, 30}, {20, 62}, {-16, 62}}), team.Dark);
  Shape belly = Shape::Ellipse({0, 116}, 48, 48);
  PaintPart(p, belly, Brush::Radial({-14, 132}, 70, Tone::Lighter(GIANT_SKIN, 0.15f), skinDark));
  // Both ends of the strap lie outside the belly, more than 50 units from its centre against a
  // radius of 48. The clip cuts them to the curve, and shrinking it by 2 spares the belly's
  // outline. PopClip must come before the belt, which reaches beyond it.
  p.PushClip(belly.Grow(-2));
  // The wider ink stroke under the coloured one leaves a 2-unit edge on both sides of the strap.
  p.Fill(Shape::Capsule({-40, 156}, {40, 80}, 12), Palette::INK);
  p.Fill(Shape::Capsule({-40, 156}, {40, 80}, 8), team.Dark);
  p.PopClip();
  PaintPart(p, Shape::Capsule({-44, 80}, {46, 80}, 11), Palette::LEATHER, 2.5f);
  PaintPart(p, Shape::RoundedRect({10, 74, 13, 12}, 3), Palette::GOLD, 2);
  Arm(p, {34, 138}, {52, 94}, 30, GIANT_SKIN);
  // Uses a capsule as thick as the arm and keeps just the slice from y 96 to 108, so the band ends
  // where the arm does. If the arm moves, this capsule has to move with it.
  PaintPart(p, Shape::Capsule({45, 108}, {50, 98}, 30).Intersect(Shape::Box({20, 96, 60, 12})), team.Dark, 2);
  // A pad over the front shoulder in the side's colour.
  Shape pad = Shape::Ellipse({38, 134}, 19, 13).Intersect(Shape::Box({0, 124, 70, 40}));
  PaintPart(p, pad, LitBrush(pad, team.Main));
  p.Fill(Shape::Capsule({24, 129}, {53, 129}, 3), team.Light);
  Hand(p, {54, 88}, 15, GIANT_SKIN);
  // Small head under an iron cap with horns.
  Head(p, {16, 160}, 24, GIANT_SKIN);
  PaintPart(p, Shape::Circle({39, 153}, 6.5f), Tone::Darker(GIANT_SKIN, 0.08f), 2);
  PaintPart(p, Shape::Polygon({{27, 143}, {31, 134}, {34, 144}}), BONE, 1.5f);
  // The horns come before the cap so that it hides their roots.
  PaintPart(p, Shape::TaperedCapsule({-4, 176}, {-17, 198}, 11, 3), BONE, 2);
  PaintPart(p, Shape::TaperedCapsule({36, 176}, {47, 198}, 11, 3), BONE, 2);
  Shape cap = Shape::Circle({16, 165}, 26).Intersect(Shape::Box({-12, 171, 60, 30}));
  PaintPart(p, cap, LitBrush(cap, Palette::IRON, 0.3f));
  p.Fill(Shape::Capsule({-6, 176}, {38, 176}, 5), team.Main);
  // Cuts across the top of the eye that Head painted, which ends near y 167, and gives a frown. It
  // must therefore stay after Head.
  p.Fill(Shape::Capsule({22, 167}, {37, 165}, 4.5f), skinDark);
}

// One routine serves both kings; `warlord` swaps robe, cape, trim, beard and weapon and adds
// horns. The warlord shows the side's colour only in the two small crown gems, because his robe
// and cape have fixed colours.
void DrawKing(Painter& p, const TeamColors& team, bool warlord) {
  PaintGroundShadow(p, 0, 32);
  Color robe = warlord ? Palette::STEEL_DARK : team.Main;
  Color cape = warlord ? Color::Hex(0x5B2A86) : team.Dark;
  Shape capeShape = Shape::Polygon({{-17, 86}, {12, 86}, {18, 0}, {-36, 0}, {-38, 20}});
  PaintPart(p, capeShape, LitBrush(capeShape, cape));
  Shape robeShape = Shape::Polygon({{-18, 82}, {19, 82}, {31, 0}, {-28, 0}});
  PaintPart(p, robeShape, LitBrush(robeShape, robe, 0.22f));
  // The trim boxes are 80 wide and square, wider than the robe, and the clip cuts them to its
  // slanted sides. The 2.5 units taken off keep the robe's outline visible.
  p.PushClip(robeShape.Grow(-2.5f));
  Color trim = warlord ? Palette::GOLD : ERMINE;
  p.Fill(Shape::Box({-40, 0, 80, 15}), trim);
  p.Fill(Shape::Box({-4, 0, 9, 90}), trim);
  if (!warlord)
    for (Vector2 c : {Vector2{-18, 9}, Vector2{-6, 8}, Vector2{12, 9}, Vector2{24, 8}, Vector2{0, 30}, Vector2{1, 52}})
      p.Fill(Shape::Ellipse(c, 1.6f, 2.6f), Palette::INK);
  p.Fill(Shape::Box({-40, 46, 80, 5}), Palette::GOLD);
  p.PopClip();
  PaintPart(p, Shape::Ellipse({0, 82}, 22, 8), trim, 2.5f);
  Head(p, {3, 97}, 15);
  Color beard = warlord ? Color::Hex(0x6B4226) : BEARD;
  // Beard and moustache lie over the lower face, so they follow Head; the crown comes after them
  // and covers the brow.
  PaintPart(p, Shape::Polygon({{-9, 96}, {18, 94}, {15, 82}, {5, 72}, {-6, 81}}), beard, 2.5f);
  PaintPart(p, Shape::Capsule({4, 92}, {16, 92}, 4), beard, 1.5f);
  // Crown with three points and gems; the warlord's has horns.
  if (warlord) {
    PaintPart(p, Shape::TaperedCapsule({-11, 110}, {-22, 128}, 8, 3), BONE, 2);
    PaintPart(p, Shape::TaperedCapsule({17, 110}, {27, 128}, 8, 3), BONE, 2);
  }
  // Covers the roots of the warlord's horns, which is why those are painted first.
  Shape crown = Shape::Polygon({{-13, 104}, {19, 104}, {21, 126}, {12, 116}, {3, 129}, {-6, 116}, {-15, 126}});
  PaintPart(p, crown, LitBrush(crown, Palette::GOLD, 0.25f));
  PaintPart(p, Shape::Circle({3, 110}, 3), RUBY, 1.5f);
  PaintPart(p, Shape::Circle({-8, 109}, 2.2f), team.Light, 1.2f);
  PaintPart(p, Shape::Circle({14, 109}, 2.2f), team.Light, 1.2f);
  // Sceptre (or the warlord's axe) in the front hand.
  if (warlord) {
    PaintPart(p, Shape::Capsule({30, 14}, {33, 110}, 5), Palette::WOOD_DARK, 2);
    Shape blade = Shape::Polygon({{33, 104}, {50, 114}, {54, 96}, {50, 80}, {33, 90}});
    PaintPart(p, blade, Brush::Linear({33, 100}, Tone::Lighter(Palette::STEEL, 0.3f), {54, 90}, Palette::STEEL_DARK));
  } else {
    PaintPart(p, Shape::Capsule({29, 26}, {32, 100}, 5), Palette::GOLD, 2);
    PaintPart(p, Shape::Circle({32, 105}, 7), LitBrush(Shape::Circle({32, 105}, 7), Palette::GOLD, 0.3f), 2);
    PaintPart(p, Shape::Circle({32, 105}, 3), team.Light, 1.2f);
  }
  // The arm follows the sceptre or axe so that the hand closes around the shaft; cuff and hand
  // then cover the end of the sleeve.
  Arm(p, {12, 76}, {28, 58}, 10, robe);
  PaintPart(p, Shape::Circle({27, 59}, 5.5f), trim, 2);
  Hand(p, {30, 58}, 5.5f);
}

void DrawGoblin(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 0, 22);
  Color skinDark = Tone::Darker(GOBLIN_SKIN, 0.18f);
  // Short bowed legs, bare feet.
  for (float side : {-1.f, 1.f}) {
    float x = side * 6;
    Color c = side < 0 ? skinDark : GOBLIN_SKIN;
    // The feet stand 2 units further out than the hips on both sides, which makes the legs bowed.
    // The feet themselves are shifted 3 towards +x to keep the facing.
    PaintPart(p, Shape::Capsule({x, 22}, {x + side * 2, 5}, 7), c, 2.5f);
    PaintPart(p, Shape::Ellipse({x + side * 2 + 3, 3.5f}, 7, 3.5f), c, 2);
  }
  // A ragged tunic in the side's colour with a rope belt.
  Shape tunic = Shape::Polygon({{-13, 14}, {-8, 18}, {-3, 13}, {2, 18}, {7, 13}, {13, 17}, {12, 42}, {-12, 42}});
  PaintPart(p, tunic, LitBrush(tunic, team.Main));
  PaintPart(p, Shape::Capsule({-12, 24}, {12, 24}, 3.5f), Palette::LEATHER, 1.5f);
  Arm(p, {-8, 38}, {-16, 26}, 6, skinDark);
  Hand(p, {-16, 25}, 4, skinDark);
  // Big head, long pointed ears, a wide grin.
  for (float side : {-1.f, 1.f}) {
    // The ears start 12 units from the head's centre, inside its radius of 15, so the head painted
    // next hides the joint. Their tips reach x -30 and 34, close to the limits given by FrameOf.
    Vector2 base{2 + side * 12, 56};
    PaintPart(p, Shape::Polygon({base + Vector2{0, 5}, base + Vector2{side * 20, 8}, base + Vector2{0, -4}}),
              side < 0 ? skinDark : GOBLIN_SKIN, 2);
  }
  Head(p, {2, 55}, 15, GOBLIN_SKIN);
  // Angles 200 to 330 cover the lower part of the circle, which turns the arc into a grin.
  p.Fill(Shape::Arc({6, 50}, 7, 2, 200, 330), Palette::INK);
  // A pale eye with its own pupil, laid partly over the plain ink eye from Head; it has to come
  // after that call.
  p.Fill(Shape::Ellipse({11, 57}, 2.6f, 3), Color::Hex(0xFFF3A0));
  p.Fill(Shape::Circle({11.5f, 57}, 1.4f), Palette::INK);
  // A crooked dagger held forward.
  Vector2 hand{18, 32};
  Arm(p, {6, 38}, hand, 6, GOBLIN_SKIN);
  Vector2 dir = Vector2{1, 0.6f}.Normalized();
  PaintPart(p, Shape::Polygon({hand + Perp(dir) * 3.f, hand + dir * 20.f, hand - Perp(dir) * 3.f}), Palette::STEEL, 2);
  Hand(p, hand, 4, GOBLIN_SKIN);
  PaintPart(p, Shape::TaperedCapsule({-4, 68}, {-10, 76}, 8, 3), team.Dark, 1.5f);
}

void DrawBomber(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 2, 26);
  Legs(p, 28, 7, 10, TROUSERS, Palette::LEATHER);
  Skirt(p, 18, 32, 15, 13, team.Dark);
  Shape torso = Torso(15, 24, 58, 10);
  PaintPart(p, torso, LitBrush(torso, team.Main));
  // Bandolier of small charges across the chest.
  p.Fill(Shape::Capsule({-12, 54}, {13, 30}, 4), Palette::LEATHER);
  // The three centres lie along the strap's line: at x 1 the strap is at about y 41.5. Moving the
  // strap means moving them too.
  for (Vector2 c : {Vector2{-6, 48}, Vector2{1, 41}, Vector2{8, 34}}) PaintPart(p, Shape::Circle(c, 3.2f), BOMB_BLACK, 1.2f);
  Belt(p, 28, 15);
  // Head with leather cap and goggles pushed up.
  Head(p, {3, 70}, 13);
  Shape cap = Shape::Circle({3, 72}, 14.5f).Intersect(Shape::Box({-15, 71, 40, 20}));
  PaintPart(p, cap, LitBrush(cap, Palette::LEATHER));
  for (float x : {-2.f, 9.f}) PaintPart(p, Shape::Circle({x, 78}, 4.2f), Color::Hex(0x9FD8F0), 1.5f);
  p.Fill(Shape::Capsule({2, 78}, {5, 78}, 2), Palette::INK);
  // The big round bomb hugged in front, its fuse alight.
  Vector2 bomb{22, 44};
  Shape ball = Shape::Circle(bomb, 17);
  PaintPart(p, ball, Brush::Radial(bomb + Vector2{-6, 7}, 24, Tone::Lighter(BOMB_BLACK, 0.35f), BOMB_BLACK));
  // The neck spans y 58 to 64 and the ball ends at 61, so it overlaps the top by 3 units and
  // leaves no gap.
  PaintPart(p, Shape::RoundedRect({bomb.x - 5, bomb.y + 14, 10, 6}, 2), Palette::IRON, 1.5f);
  PaintPart(p, Shape::TaperedCapsule(bomb + Vector2{1, 20}, bomb + Vector2{9, 31}, 2.5f, 2), Palette::WOOD, 1);
  // Sits just beyond the fuse, which ends at bomb + (9, 31).
  Vector2 spark = bomb + Vector2{10, 33};
  p.Fill(Shape::Star(spark, 6, 7, 3), UNIT_FLAME);
  p.Fill(Shape::Circle(spark, 2.5f), Color::Hex(0xFFF3A0));
  // Both arms come after the bomb, with the hands inside its radius of 17, so the figure seems to
  // hug it.
  Arm(p, {-6, 52}, {12, 36}, 8, team.Dark);
  Hand(p, {12, 36}, 5);
  Arm(p, {8, 54}, {30, 50}, 8, team.Main);
  Hand(p, {31, 50}, 5);
}

void DrawAssassin(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 2, 24);
  // Crouched, light on the feet.
  PaintPart(p, Shape::Capsule({-4, 28}, {-13, 6}, 8), Tone::Darker(SHADOW_CLOTH, 0.15f), 2.5f);
  PaintPart(p, Shape::Ellipse({-12, 4}, 7, 4), Palette::INK, 2);
  PaintPart(p, Shape::Capsule({5, 28}, {14, 16}, 8), SHADOW_CLOTH, 2.5f);
  PaintPart(p, Shape::Capsule({14, 16}, {13, 5}, 8), SHADOW_CLOTH, 2.5f);
  PaintPart(p, Shape::Ellipse({17, 4}, 7, 4), Palette::INK, 2);
  // A cloak streaming behind in the side's dark colour.
  Shape cloak = Shape::Polygon({{-4, 64}, {-30, 40}, {-26, 20}, {-16, 30}, {-12, 18}, {-2, 34}});
  PaintPart(p, cloak, LitBrush(cloak, team.Dark));
  // Leans forward by 10 degrees about the hips, like the scout's torso but less steeply.
  Shape torso = Torso(11, 24, 56, 8).Rotated(-10, {0, 26});
  PaintPart(p, torso, LitBrush(torso, SHADOW_CLOTH));
  p.Fill(Shape::Capsule({-8, 28}, {10, 30}, 3), team.Main);
  // Hood over a masked face; only the eyes show.
  Shape hood = Shape::Circle({6, 68}, 15).Union(Shape::Polygon({{-4, 78}, {-18, 66}, {-6, 58}}));
  PaintPart(p, hood, LitBrush(hood, SHADOW_CLOTH));
  // An ellipse set forward in the hood replaces Head, so no round skull or eye has to be hidden.
  Shape face = Shape::Ellipse({11, 66}, 8, 9);
  PaintPart(p, face, Palette::SKIN, 1.5f);
  // The band spans y 56 to 64, while the face reaches from 57 to 75, so it covers the lower face
  // and leaves the upper part for the eye line at 68.
  p.Fill(Shape::Box({2, 56, 20, 8}), team.Main);
  p.Fill(Shape::Capsule({10, 68}, {17, 68}, 2.2f), Palette::INK);
  // Two daggers, one held high and one low.
  for (auto [shoulder, hand, tip] : {std::tuple{Vector2{-2, 50}, Vector2{-16, 58}, Vector2{-22, 78}},
                                     std::tuple{Vector2{6, 48}, Vector2{24, 38}, Vector2{42, 44}}}) {
    // For both daggers the order is arm, blade, guard, hand: the guard covers the blade's root and
    // the hand comes to lie over it. Direction comes from hand to tip, so the two points must
    // differ.
    Arm(p, shoulder, hand, 6.5f, SHADOW_CLOTH);
    Vector2 dir = (tip - hand).Normalized();
    PaintPart(p, Shape::Polygon({hand + Perp(dir) * 3.f, tip, hand - Perp(dir) * 3.f}),
              Brush::Linear(hand, Tone::Lighter(Palette::STEEL, 0.3f), tip, Palette::STEEL_DARK), 1.8f);
    PaintPart(p, Shape::Capsule(hand + Perp(dir) * 5.f, hand - Perp(dir) * 5.f, 3), Palette::GOLD, 1.2f);
    Hand(p, hand, 4.2f);
  }
}

void DrawMachineGunner(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 4, 28);
  Legs(p, 28, 8, 11, TROUSERS, Palette::LEATHER);
  Skirt(p, 18, 32, 16, 14, team.Dark);
  Shape torso = Torso(16, 24, 60, 10);
  PaintPart(p, torso, LitBrush(torso, team.Main));
  // Ammunition belt over the shoulder.
  p.Fill(Shape::Capsule({-13, 57}, {14, 28}, 4.5f), BRASS_BELT);
  // Gives five cartridges, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the belt. The next step would be 1.1,
  // far enough from the limit that rounding in the float counter cannot add a sixth.
  for (float t = 0.1f; t < 1.f; t += 0.2f) {
    Vector2 c = Vector2{-13, 57} + (Vector2{14, 28} - Vector2{-13, 57}) * t;
    // The belt falls at about 47 degrees, so turning the upright box by -45 around its own centre
    // lays the cartridge nearly square across it.
    p.Fill(Shape::Box({c.x - 1.5f, c.y - 3, 3, 6}).Rotated(-45, c), Tone::Darker(BRASS_BELT, 0.25f));
  }
  Belt(p, 28, 16);
  Head(p, {3, 72}, 13);
  Shape helmet = Shape::Circle({3, 74}, 15).Intersect(Shape::Box({-16, 72, 40, 22}));
  PaintPart(p, helmet, LitBrush(helmet, OLIVE, 0.25f));
  PaintPart(p, Shape::Capsule({-13, 72}, {20, 72}, 4), Tone::Darker(OLIVE, 0.2f), 2);
  // The gun held at the hip: drum, body, barrel with cooling holes.
  Shape drum = Shape::Circle({10, 36}, 9);
  PaintPart(p, drum, LitBrush(drum, Palette::IRON, 0.3f), 2);
  Shape body = Shape::RoundedRect({0, 40, 30, 11}, 3);
  PaintPart(p, body, LitBrush(body, Palette::IRON, 0.25f), 2);
  // Starts 2 units inside the body, which ends at x 30, so the two parts join without a gap. With
  // its rounded end the barrel reaches x 59, within the 62 that FrameOf allows.
  Shape barrel = Shape::Capsule({28, 45.5f}, {56, 45.5f}, 6);
  PaintPart(p, barrel, LitBrush(barrel, Palette::STEEL_DARK, 0.3f), 2);
  for (float x : {34.f, 40.f, 46.f}) p.Fill(Shape::Circle({x, 45.5f}, 1.3f), Palette::INK);
  PaintPart(p, Shape::Capsule({2, 42}, {-6, 34}, 5), Palette::WOOD_DARK, 1.5f);
  // The arms come last because both hands hold the gun in front of the body.
  Arm(p, {-6, 54}, {6, 42}, 9, team.Dark);
  Hand(p, {6, 42}, 5);
  Arm(p, {8, 56}, {26, 50}, 9, team.Main);
  Hand(p, {27, 50}, 5);
}

void DrawRocketLauncher(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 2, 28);
  Legs(p, 28, 8, 11, TROUSERS, Palette::LEATHER);
  Skirt(p, 18, 32, 16, 14, team.Dark);
  Shape torso = Torso(16, 24, 60, 10);
  PaintPart(p, torso, LitBrush(torso, team.Main));
  Belt(p, 28, 16);
  Head(p, {4, 72}, 13);
  Shape cap = Shape::Circle({4, 74}, 14.5f).Intersect(Shape::Box({-14, 74, 40, 20}));
  PaintPart(p, cap, LitBrush(cap, team.Dark));
  // The launcher tube on the shoulder, a rocket's red tip in its mouth.
  Vector2 back{-34, 66}, mouth{50, 78};
  Shape tube = Shape::Capsule(back, mouth, 15);
  PaintPart(p, tube, LitBrush(tube, OLIVE, 0.28f), 2.5f);
  Vector2 dir = (mouth - back).Normalized();
  for (float t : {0.25f, 0.7f}) {
    Vector2 c = back + (mouth - back) * t;
    // Half a band is 7.5, half the tube's thickness of 15, so the bands run from edge to edge at
    // any slope.
    p.Fill(Shape::Capsule(c + Perp(dir) * 7.5f, c - Perp(dir) * 7.5f, 3), Tone::Darker(OLIVE, 0.25f));
  }
  // 2 units forward plus a radius of 5.5 gives 7.5, exactly the reach of the tube's rounded end,
  // so the tip closes flush with it.
  PaintPart(p, Shape::Circle(mouth + dir * 2.f, 5.5f), Color::Hex(0xD9544F), 1.5f);
  // Turned around its own centre, (12, 65), by 8 degrees, which matches the tube's rise of 12 over
  // 84.
  PaintPart(p, Shape::Box({8, 60, 8, 10}).Rotated(8, {12, 65}), Palette::IRON, 1.5f);
  Arm(p, {-6, 56}, {-14, 66}, 9, team.Dark);
  Hand(p, {-14, 66}, 5);
  Arm(p, {8, 56}, {14, 62}, 9, team.Main);
  Hand(p, {15, 63}, 5);
}

void DrawWizard(Painter& p, const TeamColors& team) {
  PaintGroundShadow(p, 0, 26);
  // A long robe in the side's colour with a star-strewn hem.
  Shape robe = Shape::Polygon({{-15, 62}, {15, 62}, {24, 0}, {-24, 0}});
  PaintPart(p, robe, LitBrush(robe, team.Main, 0.22f));
  // Cuts the 60-wide hem to the robe's slanted sides and keeps it and the stars inside the
  // outline. PopClip has to come before the sash and head.
  p.PushClip(robe.Grow(-2.5f));
  p.Fill(Shape::Box({-30, 0, 60, 10}), team.Dark);
  for (Vector2 c : {Vector2{-14, 20}, Vector2{6, 30}, Vector2{-2, 46}, Vector2{12, 14}})
    p.Fill(Shape::Star(c, 5, 3.6f, 1.5f), Palette::GOLD);
  p.PopClip();
  PaintPart(p, Shape::Capsule({-14, 34}, {14, 34}, 4), Palette::GOLD, 1.5f);
  Head(p, {3, 72}, 12.5f);
  // A long beard and a tall pointed hat with a drooping tip.
  PaintPart(p, Shape::Polygon({{-8, 72}, {15, 70}, {12, 54}, {3, 40}, {-5, 54}}), BEARD, 2.5f);
  // The brim goes first and the hat, starting at y 82, covers its rear part. The front edge down
  // to 75 stays visible and makes the brim look round.
  Shape brim = Shape::Ellipse({2, 80}, 22, 5);
  PaintPart(p, brim, LitBrush(brim, team.Dark), 2);
  Shape hat = Shape::Polygon({{-13, 82}, {16, 82}, {8, 104}, {-8, 122}, {-4, 104}});
  PaintPart(p, hat, LitBrush(hat, team.Dark));
  p.Fill(Shape::Star({3, 94}, 5, 5, 2), Palette::GOLD);
  // The staff with its glowing orb.
  PaintPart(p, Shape::Capsule({30, 2}, {34, 96}, 4.5f), Palette::WOOD_DARK, 2);
  // The transparent disc of radius 11 lies under the orb of radius 7 and shows as a 4-unit glow
  // around it.
  p.Fill(Shape::Circle({34, 104}, 11), Color(0.71f, 0.49f, 1, 0.3f));
  PaintPart(p, Shape::Circle({34, 104}, 7), Brush::Radial({32, 106}, 9, Color::Hex(0xF3E8FF), Color::Hex(0xB57CFF)), 1.5f);
  Arm(p, {10, 56}, {30, 52}, 8, team.Main);
  Hand(p, {31, 52}, 5);
  Arm(p, {-8, 56}, {-16, 40}, 8, team.Dark);
  Hand(p, {-16, 39}, 4.5f);
}

// A new look needs a case here and one in FrameOf. Without this one nothing is painted; without
// the other the figure is fitted to the fallback box.
void DrawFigure(Painter& p, UnitLook look, const TeamColors& team) {
  switch (look) {
    case UnitLook::Soldier: return DrawSoldier(p, team);
    case UnitLook::Knight: return DrawKnight(p, team);
    case UnitLook::Scout: return DrawScout(p, team);
    case UnitLook::Archer: return DrawArcher(p, team);
    case UnitLook::Spearman: return DrawSpearman(p, team);
    case UnitLook::Giant: return DrawGiant(p, team);
    case UnitLook::King: return DrawKing(p, team, false);
    case UnitLook::WarlordKing: return DrawKing(p, team, true);
    case UnitLook::Goblin: return DrawGoblin(p, team);
    case UnitLook::Bomber: return DrawBomber(p, team);
    case UnitLook::Assassin: return DrawAssassin(p, team);
    case UnitLook::MachineGunner: return DrawMachineGunner(p, team);
    case UnitLook::RocketLauncher: return DrawRocketLauncher(p, team);
    case UnitLook::Wizard: return DrawWizard(p, team);
  }
}

// Extra space at the left, right and top of a world sprite; the bottom gets SHADOW_ROOM instead.
// Icons do not use it.
constexpr float FRAME_PADDING = 4;
// Space below the ground line, so that what the ground shadow paints under y = 0 still fits.
constexpr float SHADOW_ROOM = 8;
constexpr int UNIT_ICON_SIZE = 192;
}  // namespace

// Sizes the canvas to the look and puts the pivot at the feet, so units of different sizes stand
// on the same ground line. The soldier gets 34 + 38 + 8 = 80 by 96 + 12 = 108 pixels with the feet
// at (38, 8), a pivot of (0.475, 0.074). PaintUnitFrame multiplies that pivot by the image size to
// find the feet again, so it must stay on them.
Artwork PaintUnit(UnitLook look, Combat::UnitOwner owner) {
  FigureFrame f = FrameOf(look);
  int width = static_cast<int>(std::ceil(f.MaxX - f.MinX + 2 * FRAME_PADDING));
  int height = static_cast<int>(std::ceil(f.Top + FRAME_PADDING + SHADOW_ROOM));
  Painter p(width, height);
  Vector2 origin{FRAME_PADDING - f.MinX, SHADOW_ROOM};
  // Must be set before drawing: it places the figure's (0, 0) at `origin`, without which the parts
  // left of x = 0 would fall off the canvas.
  p.SetView(origin, 1);
  DrawFigure(p, look, Palette::Team(owner));
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {origin.x / static_cast<float>(width), origin.y / static_cast<float>(height)};
  return art;
}

Artwork PaintUnitIcon(UnitLook look) {
  FigureFrame f = FrameOf(look);
  float room = UNIT_ICON_SIZE * 0.86f;
  // Takes the tighter of the two fits so that the whole figure stays in 86% of the square, about
  // 165 pixels. For the soldier width allows 2.29 and height 1.59, so height decides.
  float scale = std::min(room / (f.MaxX - f.MinX), room / (f.Top + SHADOW_ROOM));
  Painter p(UNIT_ICON_SIZE, UNIT_ICON_SIZE);
  float centreX = (f.MinX + f.MaxX) * 0.5f;
  // Centres the box rather than the feet: the soldier's middle is at x 2, so the origin moves left
  // by 2 * scale. Vertically it centres the span from feet to Top; the shadow's room counts in the
  // scale but not here.
  p.SetView({UNIT_ICON_SIZE * 0.5f - centreX * scale, (UNIT_ICON_SIZE - f.Top * scale) * 0.5f}, scale);
  // Icons use the player's colours whichever side the unit fights for.
  DrawFigure(p, look, Palette::Team(Combat::UnitOwner::Player));
  return UiArtwork(p);
}

}  // namespace Project::Content
