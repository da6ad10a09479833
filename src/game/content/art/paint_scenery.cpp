// Backgrounds: the battle sky with clouds and hills and the ground strip, both
// seamless sideways, and the main-menu backdrop.
#include <cmath>

#include "game/content/art/art_noise.h"
#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Gradient;
using Engine::Vector2;

namespace {
constexpr float FULL_TURN = 2.f * Engine::Mathf::PI;

constexpr int SKY_WIDTH = 1024;
constexpr int SKY_HEIGHT = 512;
constexpr float SKY_PIXELS_PER_UNIT = 32;  // 32 x 16 world units
constexpr int GROUND_WIDTH = 512;
constexpr int GROUND_HEIGHT = 256;
constexpr float GROUND_PIXELS_PER_UNIT = 64;  // 8 x 4 world units
constexpr float GROUND_SURFACE = 214;          // the walking line, pixels from the bottom
constexpr int MENU_WIDTH = 540;
constexpr int MENU_HEIGHT = 960;

// A sum of sines that repeats every `period` pixels: whole waves only.
struct Ridge {
  // Initialisers rely on the field order: base height, waves, then period.
  float Base;
  struct Wave {
    float Amplitude;
    // Waves across one period. Being whole, it makes the curve return to the same height and slope
    // after a period, so the left and right edges of the image join.
    int Count;
    float Phase;
  };
  std::vector<Wave> Waves;
  float Period;

  // Works for x outside the image too, which lets things placed past the right edge stand at the
  // height of the spot they wrap round to.
  float operator()(float x) const {
    float y = Base;
    for (const Wave& w : Waves) y += w.Amplitude * std::sin(FULL_TURN * static_cast<float>(w.Count) * x / Period + w.Phase);
    return y;
  }
  // Upper bound on the steepness: the sum of the waves' own greatest slopes, as if they peaked
  // together. The ground surface gives about 0.13 + 0.20 = 0.33.
  float MaxSlope() const {
    float s = 0;
    for (const Wave& w : Waves) s += std::fabs(w.Amplitude) * FULL_TURN * static_cast<float>(w.Count) / Period;
    return s;
  }
  // Also a bound, not the exact peak: the base plus every amplitude. For the ground surface that
  // is 214 + 3.5 + 1.5 = 219.
  float Highest() const {
    float top = Base;
    for (const Wave& w : Waves) top += std::fabs(w.Amplitude);
    return top;
  }
  // Area under the curve, down to bottom. The 8 units added on both sides keep its upright edges
  // outside the image, and the 2 added on top leave room above the highest crest.
  Shape Below(float width, float bottom) const {
    return Shape::Below(*this, -8, width + 8, bottom, Highest() + 2, MaxSlope());
  }
};

// A puffy cloud of overlapping circles with a flat-ish underside.
Shape Cloud(Vector2 centre, float size, uint32_t seed) {
  Shape s = Shape::Ellipse(centre, size * 1.5f, size * 0.45f);
  int puffs = 4 + static_cast<int>(ArtNoise::Hash(1, seed) * 3);
  for (int i = 0; i < puffs; ++i) {
    float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(puffs);
    float x = centre.x + (t - 0.5f) * size * 2.4f;
    // The sine makes the middle puffs largest: with four puffs the factor is about 0.62 for the
    // outer ones and 0.87 for the inner ones, before the random variation.
    float r = size * (0.45f + 0.45f * std::sin(t * Engine::Mathf::PI)) * (0.8f + 0.4f * ArtNoise::Hash(i + 7, seed));
    s = s.Union(Shape::Circle({x, centre.y + r * 0.35f}, r));
  }
  // Cuts everything lower than 0.4 of the size below the centre. The base ellipse reaches down
  // 0.45, so the cut gives the flat underside.
  return s.Intersect(Shape::Box({centre.x - size * 3, centre.y - size * 0.4f, size * 6, size * 4}));
}

// Deals one cloud to each of count equal slots across the period, shifted within its slot by the
// hash, so they spread out without looking regular. The same seed gives the same sky again.
void PaintClouds(Painter& p, int count, float minY, float maxY, float minSize, float maxSize, float period, uint32_t seed,
                 const Color& top, const Color& bottom) {
  for (int i = 0; i < count; ++i) {
    float x = (static_cast<float>(i) + ArtNoise::Hash(i, seed) * 0.6f) * period / static_cast<float>(count);
    // The offsets of 100 and 200 keep the hash inputs for position, height and size apart as long
    // as count is at most 100.
    float y = minY + (maxY - minY) * ArtNoise::Hash(i + 100, seed);
    float size = minSize + (maxSize - minSize) * ArtNoise::Hash(i + 200, seed);
    Shape cloud = Cloud({x, y}, size, seed + static_cast<uint32_t>(i) * 31u);
    // The shadow lies under the cloud and slightly lower. Both fills wrap at the period, so a
    // cloud crossing one side continues on the other.
    p.FillWrapped(cloud.Translated({0, -size * 0.12f}), Color(0.45f, 0.6f, 0.8f, 0.18f), period, size * 0.25f);
    p.FillWrapped(cloud, Brush::Vertical(y - size * 0.4f, bottom, y + size * 1.2f, top), period, 2.f);
  }
}
}  // namespace

// Painted from back to front: sky, sun, clouds, far ridge, near ridge, trees. Moving a step
// changes what hides what.
Artwork PaintSky() {
  Painter p(SKY_WIDTH, SKY_HEIGHT, 3);
  float w = SKY_WIDTH;
  p.FillAll(Brush::Along({0, 0}, {0, static_cast<float>(SKY_HEIGHT)},
                         Gradient({{0.f, Color::Hex(0xDDF3FF)}, {0.35f, Color::Hex(0x9ED8F7)}, {1.f, Color::Hex(0x3F8EDB)}})));
  p.Fill(Shape::Circle({780, 380}, 150), Color(1.f, 0.97f, 0.8f, 0.35f), 220);
  p.Fill(Shape::Circle({780, 380}, 34), Color::Hex(0xFFF6C8));
  PaintClouds(p, 7, 260, 450, 26, 46, w, 11u, Color::Hex(0xFFFFFF), Color::Hex(0xD8E8F5));
  Ridge far{120, {{34, 2, 0.7f}, {16, 5, 2.1f}, {7, 11, 0.3f}}, w};
  p.Fill(far.Below(w, 0), Brush::Vertical(40, Color::Hex(0x9FCBC0), 170, Color::Hex(0xB7D9D3)));
  Ridge mid{72, {{26, 3, 1.9f}, {12, 7, 0.4f}, {5, 13, 1.2f}}, w};
  p.Fill(mid.Below(w, 0), Brush::Vertical(20, Color::Hex(0x6FAE6A), 110, Color::Hex(0x8CC47D)));
  // Clumps of small trees along the near ridge, hazy with distance.
  for (int i = 0; i < 9; ++i) {
    float centre = (static_cast<float>(i) + ArtNoise::Hash(i, 5u)) * w / 9.f;
    int trees = 2 + static_cast<int>(ArtNoise::Hash(i + 20, 5u) * 3);
    for (int t = 0; t < trees; ++t) {
      // Trees stand 7 units apart around the clump's centre. The centre may lie near the right
      // edge, and the wrapped fill brings the rest in on the left.
      float x = centre + (static_cast<float>(t) - trees * 0.5f) * 7.f;
      // Multiplying by 7 gives trees of different clumps different hash inputs while a clump has
      // at most seven.
      float r = 4 + 3 * ArtNoise::Hash(i * 7 + t, 6u);
      // Roots sit 2 below the ridge line so that trees on a slope don't appear to float.
      float ground = mid(x) - 2;
      Shape tree = Shape::Ellipse({x, ground + r * 1.4f}, r, r * 1.3f).Union(Shape::Box({x - 1, ground - 2, 2, r}));
      p.FillWrapped(tree, Brush::Vertical(ground, Color::Hex(0x4F8A55), ground + 3 * r, Color::Hex(0x6AA56A)), w);
    }
  }
  Artwork art;
  art.Pixels = p.ToImage();
  // Anchored at the middle of the bottom edge.
  art.Pivot = {0.5f, 0.f};
  art.PixelsPerUnit = SKY_PIXELS_PER_UNIT;
  art.Wrap = Engine::WrapMode::Repeat;
  return art;
}

// Layers from the earth up: soil, a darker stratum, stones, then the grass over them and the tufts
// last.
Artwork PaintGround() {
  Painter p(GROUND_WIDTH, GROUND_HEIGHT, 3);
  float w = GROUND_WIDTH;
  Ridge surface{GROUND_SURFACE, {{3.5f, 3, 0.4f}, {1.5f, 11, 2.2f}}, w};
  // Earth with a soft grain and darker layers.
  Shape earth = surface.Below(w, -4);
  p.Fill(earth, Brush([w](Vector2 q) {
           float n = ArtNoise::Periodic(q.x / 24.f, q.y / 24.f, static_cast<int>(w / 24.f), 3u);
           // Soil brightens from EARTH_DARK at the bottom to EARTH at height 200 and stays there
           // above it.
           Color c = Tone::Mix(Palette::EARTH_DARK, Palette::EARTH, std::clamp(q.y / 200.f, 0.f, 1.f));
           // The grain works around 0.5: a noise value of 0.75 lightens by 0.04 and one of 0.25
           // darkens by 0.05.
           return n > 0.5f ? Tone::Lighter(c, (n - 0.5f) * 0.16f) : Tone::Darker(c, (0.5f - n) * 0.2f);
         }));
  Ridge layer{110, {{8, 2, 1.1f}, {4, 7, 0.2f}}, w};
  // Taking away the same area moved down by 14 leaves a band 14 high that follows the ridge. The
  // bright grass edge below is cut the same way, 3 high.
  p.Fill(layer.Below(w, -4).Subtract(layer.Below(w, -4).Translated({0, -14})), Color(0.3f, 0.18f, 0.1f, 0.18f));
  for (int i = 0; i < 16; ++i) {
    float x = ArtNoise::Hash(i, 21u) * w;
    float y = 14 + ArtNoise::Hash(i + 50, 21u) * 150;
    float r = 3 + 5 * ArtNoise::Hash(i + 90, 21u);
    Shape stone = Shape::Ellipse({x, y}, r * 1.4f, r);
    Color tone = Tone::Mix(Palette::STONE_DARK, Palette::EARTH, 0.35f);
    // A dark rim 1.5 wider than the stone goes first, then the stone and its highlight. The three
    // wrap alike, so a stone on the side edge stays whole.
    p.FillWrapped(stone.Grow(1.5f), Color(0.25f, 0.16f, 0.1f, 0.45f), w);
    p.FillWrapped(stone, Brush::Vertical(y - r, Tone::Darker(tone, 0.15f), y + r, tone), w);
    p.FillWrapped(Shape::Ellipse({x - r * 0.4f, y + r * 0.35f}, r * 0.5f, r * 0.25f), Color(1, 1, 1, 0.18f), w);
  }
  // Grass: a dark band with drips, a lighter top and a bright edge.
  Ridge drip{GROUND_SURFACE - 26, {{5, 16, 0.7f}, {3, 37, 1.9f}, {2, 5, 0.1f}}, w};
  // The band between the drip curve and the surface. The curve stays at or below 198 and the
  // surface at or above 209, so the grass is at least 11 thick; larger amplitudes could open holes
  // in it.
  Shape grass = surface.Below(w, -4).Subtract(drip.Below(w, -4));
  // The same shape 3 lower, painted first, leaves a dark line under the drips.
  p.Fill(grass.Translated({0, -3}), Color(0.2f, 0.12f, 0.06f, 0.35f));
  p.Fill(grass, Palette::GRASS_DARK);
  Ridge lighter{GROUND_SURFACE - 12, {{3, 9, 2.5f}, {2, 23, 0.5f}}, w};
  p.Fill(surface.Below(w, -4).Subtract(lighter.Below(w, -4)), Brush::Vertical(GROUND_SURFACE - 14, Palette::GRASS, GROUND_SURFACE, Tone::Lighter(Palette::GRASS, 0.15f)));
  p.Fill(surface.Below(w, -4).Subtract(surface.Below(w, -4).Translated({0, -3})), Tone::Lighter(Palette::GRASS, 0.35f));
  // Tufts of blades and a few flowers poking above the line.
  for (int i = 0; i < 40; ++i) {
    float x = (static_cast<float>(i) + ArtNoise::Hash(i, 8u)) * w / 40.f;
    // The foot is taken from the surface curve and sunk by 2, so tufts follow its bumps.
    float base = surface(x) - 2;
    float h = 8 + 10 * ArtNoise::Hash(i + 60, 8u);
    Color c = i % 3 == 0 ? Palette::GRASS_DARK : Palette::GRASS;
    Shape tuft = Shape::Polygon({{x - 5, base}, {x - 6, base + h * 0.7f}, {x - 2, base + 2}, {x, base + h}, {x + 2, base + 2},
                                 {x + 6, base + h * 0.6f}, {x + 5, base}});
    p.FillWrapped(tuft, c, w);
    // Picks i = 3, 10, 17, 24, 31 and 38. These alternate between odd and even, and so do the two
    // petal colours.
    if (i % 7 == 3) {
      Color petal = i % 2 ? Color::Hex(0xFFF3A0) : Color::Hex(0xFFFFFF);
      p.FillWrapped(Shape::Circle({x + 9, base + 7}, 3.2f), petal, w);
      p.FillWrapped(Shape::Circle({x + 9, base + 7}, 1.3f), Palette::GOLD_DARK, w);
    }
  }
  Artwork art;
  art.Pixels = p.ToImage();
  // The pivot is on the walking line, 214 / 256 or about 0.836 of the height, so placing the image
  // at a height puts the line there and not the bottom of the soil.
  art.Pivot = {0.5f, GROUND_SURFACE / static_cast<float>(GROUND_HEIGHT)};
  art.PixelsPerUnit = GROUND_PIXELS_PER_UNIT;
  art.Wrap = Engine::WrapMode::Repeat;
  return art;
}

Artwork PaintMenuBackdrop() {
  Painter p(MENU_WIDTH, MENU_HEIGHT, 2);
  float w = MENU_WIDTH, h = MENU_HEIGHT;
  p.FillAll(Brush::Along({0, 0}, {0, h},
                         Gradient({{0.f, Color::Hex(0xFFD9A6)}, {0.38f, Color::Hex(0xF6B98A)}, {0.55f, Color::Hex(0x9DB7E8)},
                                   {1.f, Color::Hex(0x2F4C94)}})));
  p.Fill(Shape::Circle({w * 0.5f, 430}, 140), Color(1.f, 0.9f, 0.65f, 0.45f), 260);
  p.Fill(Shape::Circle({w * 0.5f, 420}, 52), Color::Hex(0xFFF0C4));
  PaintClouds(p, 5, 640, 860, 30, 52, w, 17u, Color::Hex(0xFFF4EC), Color::Hex(0xE9B9B4));
  Ridge mountains{390, {{60, 2, 0.9f}, {25, 5, 2.0f}, {10, 9, 0.4f}}, w};
  p.Fill(mountains.Below(w, 0), Brush::Vertical(250, Color::Hex(0x7F86B8), 470, Color::Hex(0x9FA2CC)));
  // The player's castle on the middle hill, in silhouette with blue banners.
  Ridge hill{330, {{30, 1, 2.6f}, {8, 4, 0.4f}}, w};
  Color keep = Color::Hex(0x4E5677);
  // The foot is 6 below the hill line at the castle's middle. The hill is painted after the castle
  // and covers it.
  float cx = w * 0.5f, base = hill(cx) - 6;
  Shape castle = Shape::Box({cx - 70, base, 140, 90})
                     .Union(Shape::Box({cx - 30, base, 60, 140}))
                     .Union(Shape::Box({cx - 96, base, 36, 120}))
                     .Union(Shape::Box({cx + 60, base, 36, 120}))
                     .Union(Shape::Polygon({{cx - 102, base + 120}, {cx - 78, base + 170}, {cx - 54, base + 120}}))
                     .Union(Shape::Polygon({{cx + 54, base + 120}, {cx + 78, base + 170}, {cx + 102, base + 120}}))
                     .Union(Shape::Polygon({{cx - 36, base + 140}, {cx, base + 196}, {cx + 36, base + 140}}));
  // Battlements 12 wide with gaps of 10, standing on the wall's top at base + 90.
  for (int i = 0; i < 7; ++i) castle = castle.Union(Shape::Box({cx - 70 + static_cast<float>(i) * 22, base + 90, 12, 10}));
  p.Fill(castle, keep);
  for (float x : {cx - 78.f, cx, cx + 78.f}) {
    // The exact float comparison holds because the middle entry of the list is cx itself. The
    // poles start at the roof peaks, 196 over the keep and 170 over the towers.
    float top = x == cx ? base + 196 : base + 170;
    p.Fill(Shape::Capsule({x, top}, {x, top + 26}, 3), keep);
    p.Fill(Shape::Polygon({{x, top + 26}, {x + 24, top + 20}, {x, top + 13}}), Palette::Team(Combat::UnitOwner::Player).Main);
  }
  p.Fill(Shape::RoundedRect({cx - 14, base, 28, 44}, 14).Intersect(Shape::Box({cx - 14, base, 28, 44})), Color::Hex(0x2C3150));
  // These are left edges: adding half the width of 6 centres the windows on the towers at 78
  // either side and on the keep.
  for (float x : {cx - 84.f, cx + 72.f, cx - 6.f}) p.Fill(Shape::RoundedRect({x, base + 100, 12, 18}, 6), Color::Hex(0xFFD27A));
  p.Fill(hill.Below(w, 0), Brush::Vertical(180, Color::Hex(0x4F8A4F), 360, Color::Hex(0x6EA85E)));
  Ridge nearHill{190, {{36, 1, 0.3f}, {14, 3, 1.7f}}, w};
  p.Fill(nearHill.Below(w, 0), Brush::Vertical(0, Color::Hex(0x2E5E3A), 230, Color::Hex(0x55914F)));
  // Darken the corners so the menu's panels stand out.
  p.Fill(Shape::Box({-10, -10, w + 20, h + 20}).Subtract(Shape::Ellipse({w * 0.5f, h * 0.5f}, w * 0.62f, h * 0.56f)),
         Color(0.05f, 0.04f, 0.12f, 0.35f), 180);
  Artwork art;
  art.Pixels = p.ToImage();
  art.Pivot = {0.5f, 0.5f};
  // Painted at half size like the menu shell's full-screen pieces, so half the pixels per unit
  // brings it back to full size.
  art.PixelsPerUnit = UI_PIXELS_PER_UNIT * 0.5f;
  return art;
}

}  // namespace Project::Content
