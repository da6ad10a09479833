#include "engine/render/texture.h"

#include <atomic>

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

Texture::Texture(Image image, TextureDef def)
    : _image(OrWhite(std::move(image), def.Name)), _def(std::move(def)), _uid(NextUid()) {}

TextureRef Texture::Create(Image image, TextureDef def) {
  return std::make_shared<Texture>(std::move(image), std::move(def));
}

void Texture::SetPixels(Image image) {
  _image = OrWhite(std::move(image), _def.Name);
  ++_version;
}

}  // namespace Engine
