/*
 * Keeps two process-wide stores, one for textures and one for sprites, each a name map behind its
 * own mutex. The GetOrCreate calls look the name up, make the item with no lock held, then store
 * it unless another thread got there first. The Add calls replace what was stored.
 */
#include "engine/render/texture_cache.h"

#include <map>
#include <mutex>

#include "engine/core/log.h"

namespace Engine {

namespace {
// Assets of one kind by name. Locked: art painted on worker threads looks up the art it is
// painted from while the main thread adds more.
template <typename Ref>
class NamedStore {
 public:
  Ref Find(std::string_view name) const {
    std::lock_guard lock(_mutex);
    auto it = _items.find(name);
    return it == _items.end() ? nullptr : it->second;
  }
  void Put(const std::string& name, Ref item) {
    std::lock_guard lock(_mutex);
    _items[name] = std::move(item);
  }
  /// The one already stored under the name, else `item`, stored.
  Ref PutIfAbsent(const std::string& name, Ref item) {
    std::lock_guard lock(_mutex);
    // try_emplace leaves a stored item alone, so callers racing on one name all get the first one.
    return _items.try_emplace(name, std::move(item)).first->second;
  }
  void Add(Ref item, const char* kind) {
    if (!item) {
      Log::Warning("TextureCache", std::string("Add") + kind + " called with nothing to add, ignored");
      return;
    }
    // Copied out first, because the next call moves item away.
    std::string name = item->Name();
    Put(name, std::move(item));
  }
  void Clear() {
    std::lock_guard lock(_mutex);
    _items.clear();
  }
  int Count() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_items.size());
  }

 private:
  mutable std::mutex _mutex;
  // std::less<> lets Find search by string_view without building a string.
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
  // Painting outside the lock lets paint look up other textures here; two threads may both paint
  // one name, and the later result is dropped.
  TextureRef t = Texture::Create(paint ? paint() : Image{}, std::move(def));
  return Textures().PutIfAbsent(t->Name(), t);
}

void TextureCache::AddTexture(TextureRef texture) { Textures().Add(std::move(texture), "Texture"); }

SpriteRef TextureCache::FindSprite(std::string_view name) { return Sprites().Find(name); }

SpriteRef TextureCache::GetOrCreateSprite(std::string_view name, const TextureRef& texture, SpriteDef def) {
  if (SpriteRef s = FindSprite(name)) return s;
  def.Name = std::string(name);
  SpriteRef s = Sprite::Create(texture, std::move(def));
  // A null sprite is handed back but not stored, so a later call tries again.
  return s ? Sprites().PutIfAbsent(s->Name(), s) : s;
}

void TextureCache::AddSprite(SpriteRef sprite) { Sprites().Add(std::move(sprite), "Sprite"); }

void TextureCache::Clear() {
  Textures().Clear();
  Sprites().Clear();
}

int TextureCache::TextureCount() { return Textures().Count(); }
int TextureCache::SpriteCount() { return Sprites().Count(); }

}  // namespace Engine
