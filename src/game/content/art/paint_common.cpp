/*
 * Shared pieces that the other paintings are built from: brushes for brickwork and lit surfaces,
 * an inked fill, a ground shadow, a flag, and the wrapping of a finished painter as interface
 * artwork. Brushes give a colour for each design point, and PaintPart lays one into a shape with
 * the common ink colour, so outlines match across paintings.
 */
#include <algorithm>
#include <cmath>

#include "game/content/art/art_noise.h"
#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Vector2;

Artwork UiArtwork(const Painter& painter) {
  Artwork art;
  art.Pixels = painter.ToImage();
  art.Pivot = {0.5f, 0.5f};
  art.PixelsPerUnit = UI_PIXELS_PER_UNIT;
  return art;
}

Brush BrickBrush(const Color& stone, float courseHeight, float blockWidth, uint32_t seed) {
  Color mortar = Tone::Darker(stone, 0.35f);
  return Brush([=](Vector2 p) {
    float row = std::floor(p.y / courseHeight);
    float shift = (static_cast<int>(row) % 2 == 0) ? 0.f : blockWidth * 0.5f;
    float col = std::floor((p.x + shift) / blockWidth);
    // Position inside the block. Because row and col come from floor, both stay at zero or above
    // even left of or below the origin.
    float lx = p.x + shift - col * blockWidth, ly = p.y - row * courseHeight;
    // Distance to the nearest joint, softened over a pixel so the mortar lines stay smooth.
    float edge = std::min({lx, blockWidth - lx, ly, courseHeight - ly});
    // Full mortar up to 0.8 from a joint, none from 1.8 on.
    float joint = std::clamp(1.8f - edge, 0.f, 1.f);
    // Depends only on the block and the seed, so a whole block shares one tone and repainting
    // gives the same wall.
    float variation = ArtNoise::Hash(static_cast<int32_t>(col) * 7919 + static_cast<int32_t>(row) * 104729, seed);
    Color block = Tone::Mix(Tone::Darker(stone, 0.08f), Tone::Lighter(stone, 0.1f), variation);
    // A little light on the top of each block, a little shade at its foot.
    float height = ly / courseHeight;
    block = height > 0.8f ? Tone::Lighter(block, 0.08f) : (height < 0.2f ? Tone::Darker(block, 0.06f) : block);
    return Tone::Mix(block, mortar, joint);
  });
}

void PaintGroundShadow(Painter& painter, float centreX, float halfWidth) {
  // A flat ellipse on y = 0: a half-width of 74 gives a half-height of about 11.8. The minimums
  // keep small shadows visible.
  painter.Fill(Shape::Ellipse({centreX, 0}, halfWidth, std::max(halfWidth * 0.16f, 3.f)), Color(0.1f, 0.08f, 0.12f, 0.28f),
               std::max(halfWidth * 0.18f, 2.f));
}

// Light falls from the top left to the bottom right of the shape's bounds; its outline does not
// matter.
Brush LitBrush(const Shape& shape, const Color& color, float strength) {
  const Engine::Rect& b = shape.Bounds();
  return Brush::Linear({b.x, b.y + b.height}, Tone::Lighter(color, strength), {b.x + b.width, b.y}, Tone::Darker(color, strength));
}

void PaintPart(Painter& painter, const Shape& shape, const Brush& brush, float ink) {
  painter.FillOutlined(shape, brush, Palette::INK, ink);
}

void PaintFlag(Painter& painter, Vector2 foot, float poleHeight, float flagLength, const Color& color) {
  Vector2 top = foot + Vector2{0, poleHeight};
  PaintPart(painter, Shape::Capsule(foot, top, 5), Palette::WOOD_DARK, 2);
  // The cloth's height follows its length: 44 long gives 24.2.
  float h = flagLength * 0.55f;
  // A swallow-tailed pennant with a gentle wave.
  Shape flag = Shape::Polygon({top + Vector2{0, -2}, top + Vector2{flagLength * 0.5f, 3}, top + Vector2{flagLength, -2},
                               top + Vector2{flagLength * 0.78f, -h * 0.5f}, top + Vector2{flagLength, -h},
                               top + Vector2{flagLength * 0.5f, -h - 3}, top + Vector2{0, -h}});
  PaintPart(painter, flag, Brush::Linear(top, Tone::Lighter(color, 0.15f), top + Vector2{flagLength, -h}, Tone::Darker(color, 0.15f)), 2.5f);
  painter.Fill(Shape::Circle(top + Vector2{0, 2}, 4), Palette::GOLD);
}

}  // namespace Project::Content
