#include "engine/render/texture_cache.h"

#include <map>

#include "engine/core/log.h"

namespace Engine {

namespace {
std::map<std::string, TextureRef, std::less<>>& Textures() {
  static std::map<std::string, TextureRef, std::less<>> m;
  return m;
}
std::map<std::string, SpriteRef, std::less<>>& Sprites() {
  static std::map<std::string, SpriteRef, std::less<>> m;
  return m;
}
}  // namespace

TextureRef TextureCache::FindTexture(std::string_view name) {
  auto it = Textures().find(name);
  return it == Textures().end() ? nullptr : it->second;
}

TextureRef TextureCache::GetOrCreateTexture(std::string_view name, const Painter& paint, TextureDef def) {
  if (TextureRef t = FindTexture(name)) return t;
  def.Name = std::string(name);
  TextureRef t = Texture::Create(paint ? paint() : Image{}, std::move(def));
  Textures()[std::string(name)] = t;
  return t;
}

void TextureCache::AddTexture(TextureRef texture) {
  if (!texture) {
    Log::Warning("TextureCache", "AddTexture with no texture ignored");
    return;
  }
  Textures()[texture->Name()] = std::move(texture);
}

SpriteRef TextureCache::FindSprite(std::string_view name) {
  auto it = Sprites().find(name);
  return it == Sprites().end() ? nullptr : it->second;
}

SpriteRef TextureCache::GetOrCreateSprite(std::string_view name, const TextureRef& texture, SpriteDef def) {
  if (SpriteRef s = FindSprite(name)) return s;
  def.Name = std::string(name);
  SpriteRef s = Sprite::Create(texture, std::move(def));
  if (s) Sprites()[std::string(name)] = s;
  return s;
}

void TextureCache::AddSprite(SpriteRef sprite) {
  if (!sprite) {
    Log::Warning("TextureCache", "AddSprite with no sprite ignored");
    return;
  }
  Sprites()[sprite->Name()] = std::move(sprite);
}

void TextureCache::Clear() {
  Textures().clear();
  Sprites().clear();
}

int TextureCache::TextureCount() { return static_cast<int>(Textures().size()); }
int TextureCache::SpriteCount() { return static_cast<int>(Sprites().size()); }

}  // namespace Engine
