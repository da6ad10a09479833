#pragma once
// A sprite: a region of a texture with a pivot and a pixels-per-unit scale.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// Creation parameters of a sprite. Region is in texture pixels, origin bottom-left;
/// an empty region means the whole texture. Pivot is normalised within the region.
struct SpriteDef {
  std::string Name{};
  Rect Region{};
  Vector2 Pivot{0.5f, 0.5f};
  float PixelsPerUnit = 100.f;
};

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  /// Makes a sprite over a texture. A null texture or a non-positive pixels-per-unit logs an
  /// error and returns null; a region outside the texture is clipped to it.
  static SpriteRef Create(TextureRef texture, SpriteDef def = {});

  const std::string& Name() const { return _def.Name; }
  /// The texture the region lies in (never null).
  const TextureRef& GetTexture() const { return _texture; }
  /// Region in texture pixels (origin bottom-left).
  const Rect& Region() const { return _def.Region; }
  /// Normalised pivot within the region ((0.5, 0.5) is the centre).
  Vector2 Pivot() const { return _def.Pivot; }
  /// Pivot in pixels from the region's bottom-left corner.
  Vector2 PivotPixels() const { return {_def.Pivot.x * _def.Region.width, _def.Pivot.y * _def.Region.height}; }
  float PixelsPerUnit() const { return _def.PixelsPerUnit; }
  /// Size in world units at scale 1.
  Vector2 Size() const { return _def.Region.Size() / _def.PixelsPerUnit; }
  /// Rectangle in the sprite's local units, the pivot at the origin.
  Rect LocalBounds() const;

  Sprite(TextureRef texture, SpriteDef def);

 private:
  TextureRef _texture;
  SpriteDef _def;
};

}  // namespace Engine
