#include "engine/ui/raw_image.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

Vector2 RawImage::PreferredSize() const {
  if (!_texture) return {-1, -1};
  return {static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())};
}

void RawImage::Draw(Renderer& renderer, const GraphicState& state) const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->GetRect();
  if (r.width <= 0 || r.height <= 0) return;
  QuadDraw quad;
  quad.Tex = _texture.get();
  // A window outside [0, 1] repeats a texture whose wrap mode is Repeat (scrolling backgrounds).
  quad.UV = _uvRect;
  quad.SetTransformed(r, state.LocalToWorld);
  quad.Tint = DrawColor(state.GroupAlpha);
  renderer.DrawQuad(quad);
}

}  // namespace Engine
