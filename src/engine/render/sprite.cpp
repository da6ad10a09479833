/*
 * Builds immutable shared sprites: Create checks the definition and fits its region to the
 * texture, so the size and bounds computed later need no checks. The constructor itself checks
 * nothing.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

Sprite::Sprite(TextureRef texture, SpriteDef def) : _texture(std::move(texture)), _def(std::move(def)) {}

SpriteRef Sprite::Create(TextureRef texture, SpriteDef def) {
  if (!texture) {
    Log::Error("Sprite", "Cannot create sprite '" + def.Name + "' without a texture");
    return nullptr;
  }
  // Written as a negation so that NaN is refused as well.
  if (!(def.PixelsPerUnit > 0)) {
    Log::Error("Sprite", "Cannot create sprite '" + def.Name + "': pixels per unit must be positive");
    return nullptr;
  }
  Rect full{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  Rect& r = def.Region;
  if (r.width <= 0 || r.height <= 0) {
    r = full;
  } else {
    // Clips the region to the texture: x -10 with width 50 becomes x 0 with width 40.
    Vector2 mn{std::max(r.x, 0.f), std::max(r.y, 0.f)};
    Vector2 mx{std::min(r.x + r.width, full.width), std::min(r.y + r.height, full.height)};
    if (mx.x <= mn.x || mx.y <= mn.y) {
      Log::Warning("Sprite", "Region of sprite '" + def.Name + "' lies outside its texture, using the whole texture");
      r = full;
    } else {
      r = Rect::FromMinMax(mn, mx);
    }
  }
  return std::make_shared<const Sprite>(std::move(texture), std::move(def));
}

Rect Sprite::LocalBounds() const {
  Vector2 size = Size();
  // A 2 x 1 sprite with pivot (0.5, 0) spans x -1 to 1 and y 0 to 1.
  return {-_def.Pivot.x * size.x, -_def.Pivot.y * size.y, size.x, size.y};
}

}  // namespace Engine
