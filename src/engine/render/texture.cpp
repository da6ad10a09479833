/*
 * Makes textures either with their pixels at hand or with a painting to run later. A deferred one
 * holds its size and paint function until Pixels() or MutablePixels() calls MakePixels, which
 * paints under a lock and then clears _pending. SetPixels cancels a waiting painting and raises
 * the version.
 */
#include "engine/render/texture.h"

#include <atomic>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Engine {

namespace {
uint64_t NextUid() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
Image OrWhite(Image image, const std::string& name) {
  if (!image.Empty()) return image;
  Log::Warning("Texture", "Empty image for texture '" + name + "', using 1x1 white");
  return Image(1, 1, {255, 255, 255, 255});
}
}  // namespace

// _image is declared first, so it is set while def still holds the name for the warning, and
// before its size is read.
Texture::Texture(Image image, TextureDef def)
    : _image(OrWhite(std::move(image), def.Name)),
      _width(_image.Width()),
      _height(_image.Height()),
      _def(std::move(def)),
      _uid(NextUid()) {}

TextureRef Texture::Create(Image image, TextureDef def) {
  return std::make_shared<Texture>(std::move(image), std::move(def));
}

TextureRef Texture::CreateDeferred(int width, int height, std::function<Image()> paint, TextureDef def) {
  if (width <= 0 || height <= 0 || !paint) {
    Log::Warning("Texture", "Deferred texture '" + def.Name + "' has no size or no painting, using 1x1 white");
    return Create(Image(), std::move(def));
  }
  // The 1x1 image only gets past the constructor's empty check without a warning; it is dropped at
  // once.
  auto texture = std::make_shared<Texture>(Image(1, 1), std::move(def));
  texture->_image = Image();
  texture->_width = width;
  texture->_height = height;
  texture->_paint = std::move(paint);
  texture->_pending = true;
  return texture;
}

void Texture::MakePixels() const {
  std::lock_guard lock(_painting);
  if (!_pending.load(std::memory_order_relaxed)) return;  // made by another thread meanwhile
  auto paint = std::move(_paint);
  _paint = nullptr;
  // Runs with _painting held, so paint may read other textures but must not read this one.
  Image image = paint();
  if (image.Width() != _width || image.Height() != _height) {
    Log::Warning("Texture", StrFormat("Texture '{0}' was painted {1} x {2} pixels instead of {3} x {4}", _def.Name, image.Width(),
                                      image.Height(), _width, _height));
    // Sprites over it were cut for the promised size: keep that size, clear where nothing was painted.
    Image fitted(_width, _height);
    for (int y = 0; y < _height; ++y)
      for (int x = 0; x < _width; ++x) fitted.SetPixel(x, y, image.GetPixel(x, y));
    image = std::move(fitted);
  }
  _image = std::move(image);
  // Release pairs with the acquire in IsDeferred: a thread that sees false also sees the finished
  // _image.
  _pending.store(false, std::memory_order_release);
}

void Texture::SetPixels(Image image) {
  std::lock_guard lock(_painting);
  _paint = nullptr;
  _pending = false;
  _image = OrWhite(std::move(image), _def.Name);
  _width = _image.Width();
  _height = _image.Height();
  ++_version;
}

}  // namespace Engine
