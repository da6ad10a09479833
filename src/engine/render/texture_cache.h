#pragma once
// Generated textures and sprites kept by name for the whole run (they survive scene
// loads and World::Reset), so art painted at start-up is made once per process.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Engine {

class TextureCache {
 public:
  using Painter = std::function<Image()>;

  /// The texture of this name, or null.
  static TextureRef FindTexture(std::string_view name);
  /// The cached texture, else one painted now (def.Name is set to `name`) and cached.
  static TextureRef GetOrCreateTexture(std::string_view name, const Painter& paint, TextureDef def = {});
  /// Stores (or replaces) a texture under its own name. Null is ignored with a warning.
  static void AddTexture(TextureRef texture);

  /// The sprite of this name, or null.
  static SpriteRef FindSprite(std::string_view name);
  /// The cached sprite, else one made over `texture` with def (def.Name is set to `name`).
  static SpriteRef GetOrCreateSprite(std::string_view name, const TextureRef& texture, SpriteDef def = {});
  /// Stores (or replaces) a sprite under its own name. Null is ignored with a warning.
  static void AddSprite(SpriteRef sprite);

  /// Forgets everything (tests).
  static void Clear();
  static int TextureCount();
  static int SpriteCount();
};

}  // namespace Engine
