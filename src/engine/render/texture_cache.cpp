#include "engine/render/texture_cache.h"

#include <map>

#include "engine/core/log.h"

namespace Engine {

namespace {
// Assets of one kind by name.
template <typename Ref>
class NamedStore {
 public:
  Ref Find(std::string_view name) const {
    auto it = _items.find(name);
    return it == _items.end() ? nullptr : it->second;
  }
  void Put(const std::string& name, Ref item) { _items[name] = std::move(item); }
  void Add(Ref item, const char* kind) {
    if (!item) {
      Log::Warning("TextureCache", std::string("Add") + kind + " called with nothing to add, ignored");
      return;
    }
    std::string name = item->Name();
    _items[name] = std::move(item);
  }
  void Clear() { _items.clear(); }
  int Count() const { return static_cast<int>(_items.size()); }

 private:
  std::map<std::string, Ref, std::less<>> _items;
};

NamedStore<TextureRef>& Textures() {
  static NamedStore<TextureRef> store;
  return store;
}
NamedStore<SpriteRef>& Sprites() {
  static NamedStore<SpriteRef> store;
  return store;
}
}  // namespace

TextureRef TextureCache::FindTexture(std::string_view name) { return Textures().Find(name); }

TextureRef TextureCache::GetOrCreateTexture(std::string_view name, const Painter& paint, TextureDef def) {
  if (TextureRef t = FindTexture(name)) return t;
  def.Name = std::string(name);
  TextureRef t = Texture::Create(paint ? paint() : Image{}, std::move(def));
  Textures().Put(t->Name(), t);
  return t;
}

void TextureCache::AddTexture(TextureRef texture) { Textures().Add(std::move(texture), "Texture"); }

SpriteRef TextureCache::FindSprite(std::string_view name) { return Sprites().Find(name); }

SpriteRef TextureCache::GetOrCreateSprite(std::string_view name, const TextureRef& texture, SpriteDef def) {
  if (SpriteRef s = FindSprite(name)) return s;
  def.Name = std::string(name);
  SpriteRef s = Sprite::Create(texture, std::move(def));
  if (s) Sprites().Put(s->Name(), s);
  return s;
}

void TextureCache::AddSprite(SpriteRef sprite) { Sprites().Add(std::move(sprite), "Sprite"); }

void TextureCache::Clear() {
  Textures().Clear();
  Sprites().Clear();
}

int TextureCache::TextureCount() { return Textures().Count(); }
int TextureCache::SpriteCount() { return Sprites().Count(); }

}  // namespace Engine
