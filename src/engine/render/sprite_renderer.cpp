/*
 * Turns a sprite, its transform and its material values into textured quads. Draw computes the
 * local box and flash once, then submits one quad, or passes them to DrawTiled, which submits a
 * quad per tile. Bounds uses the same local box, so it matches the area a simple draw covers.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace Engine {

Rect TransformBounds(const Rect& local, const Affine2& m) {
  Vector2 mn = local.Min(), mx = local.Max();
  // All four corners are needed: a centred unit square turned by 45 degrees has two opposite
  // corners on one vertical line, which alone would give zero width.
  Vector2 p[4] = {m.Apply(mn), m.Apply({mx.x, mn.y}), m.Apply(mx), m.Apply({mn.x, mx.y})};
  Vector2 lo = p[0], hi = p[0];
  for (const Vector2& q : p) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return Rect::FromMinMax(lo, hi);
}

Vector2 SpriteRenderer::Size() const {
  if (_drawMode == SpriteDrawMode::Tiled) return _size;
  return _sprite ? _sprite->Size() : Vector2{};
}

float SpriteRenderer::FlashAmount() const {
  float base = _material ? _material->Properties().GetFloat(Material::FLASH_AMOUNT) : 0.f;
  // The material's value is only the fallback; the renderer's own property block comes first.
  return Mathf::Clamp01(_block.GetFloat(Material::FLASH_AMOUNT, base));
}

Rect SpriteRenderer::LocalBounds() const {
  if (!_sprite) return {};
  Vector2 size = Size();
  Vector2 pivot = _sprite->Pivot();
  Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // A flip mirrors about the origin, so a pivot off the centre moves the box.
  if (_flipX) r.x = -(r.x + r.width);
  // Example for either axis: size 4 with pivot 0.25 spans -1 to 3, and flipped -3 to 1.
  if (_flipY) r.y = -(r.y + r.height);
  return r;
}

Rect SpriteRenderer::Bounds() const {
  if (!_sprite) return Renderable::Bounds();
  return TransformBounds(LocalBounds(), GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(Renderer& renderer) {
  if (!_sprite || !_sprite->GetTexture()) return;
  Affine2 m = GetTransform().LocalToWorld();
  Rect local = LocalBounds();
  float flash = FlashAmount();
  if (_drawMode == SpriteDrawMode::Tiled) {
    DrawTiled(renderer, local, m, flash);
    return;
  }
  const Texture& tex = *_sprite->GetTexture();
  const Rect& region = _sprite->Region();
  QuadDraw q;
  q.Tex = &tex;
  // Converts the region from texture pixels to fractions of the texture.
  q.UV = {region.x / tex.Width(), region.y / tex.Height(), region.width / tex.Width(), region.height / tex.Height()};
  q.SetTransformed(local, m);
  q.Tint = _color;
  q.FlipX = _flipX;
  q.FlipY = _flipY;
  q.Flash = flash;
  renderer.DrawQuad(q);
}

void SpriteRenderer::DrawTiled(Renderer& renderer, const Rect& local, const Affine2& m, float flash) {
  const Texture& tex = *_sprite->GetTexture();
  const Rect& region = _sprite->Region();
  Vector2 tile = _sprite->Size();
  // Guards the divisions below against a zero tile size.
  if (tile.x <= 0 || tile.y <= 0 || local.width <= 0 || local.height <= 0) return;
  constexpr int MAX_TILES = 4096;
  // A width of 2.5 tiles needs 3 columns. The small subtraction keeps rounding error from adding
  // an empty sliver when the width is a whole number of tiles.
  int nx = static_cast<int>(std::ceil(local.width / tile.x - 1e-4f));
  int ny = static_cast<int>(std::ceil(local.height / tile.y - 1e-4f));
  if (nx * ny > MAX_TILES) nx = ny = 1;
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      // The last row and column show only the part of the tile that fits.
      float w = std::min(tile.x, local.width - i * tile.x);
      float h = std::min(tile.y, local.height - j * tile.y);
      // Cuts the UV area by the same share as the quad, so a partial tile is cropped and not
      // squashed: half a tile shows half the region.
      float fx = w / tile.x, fy = h / tile.y;
      QuadDraw q;
      q.Tex = &tex;
      q.UV = {region.x / tex.Width(), region.y / tex.Height(), region.width * fx / tex.Width(),
              region.height * fy / tex.Height()};
      // Tiles are placed in local space before the matrix applies, so the whole grid rotates and
      // scales together.
      q.SetTransformed({local.x + i * tile.x, local.y + j * tile.y, w, h}, m);
      q.Tint = _color;
      q.FlipX = _flipX;
      q.FlipY = _flipY;
      q.Flash = flash;
      renderer.DrawQuad(q);
    }
  }
}

}  // namespace Engine
