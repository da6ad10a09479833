#pragma once
// A texture drawn over the element's rectangle through a normalised texture window
// (uvRect); with a repeating texture, moving the window scrolls it.
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

class RawImage : public Graphic {
 public:
  const TextureRef& GetTexture() const { return _texture; }
  void SetTexture(TextureRef t) { _texture = std::move(t); }
  /// Window into the texture in normalised UV ((0, 0, 1, 1) is the whole texture).
  Rect UvRect() const { return _uvRect; }
  void SetUvRect(const Rect& r) { _uvRect = r; }

  void Draw(Renderer& renderer, const GraphicState& state) const override;
  Vector2 PreferredSize() const override;

 private:
  TextureRef _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Engine
