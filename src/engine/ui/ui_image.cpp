/*
 * Works out which part of an element's rectangle a sprite or plain colour covers and draws it as
 * one quad. AspectRect fits the layout rectangle to the sprite's shape, CutToFill trims that by
 * the fill amount, and Draw sends the result to the renderer. DrawnSource makes the same cut in
 * the sprite's region, so a partly filled bar uncovers the picture instead of squeezing it.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
// Sprites are authored at 100 pixels per unit; a canvas unit is one such pixel.
constexpr float CANVAS_PIXELS_PER_UNIT = 100.f;
}  // namespace

void UIImage::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

Vector2 UIImage::PreferredSize() const {
  if (!_sprite) return {-1, -1};
  // A 64 by 32 region at 50 pixels per unit gives a factor of 100 / 50 = 2 and so a size of 128 by
  // 64.
  return _sprite->Region().Size() * (CANVAS_PIXELS_PER_UNIT / _sprite->PixelsPerUnit());
}

void UIImage::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!_sprite || !rt) {
    Log::Warning("UIImage", StrFormat("SetNativeSize on '{0}' needs a sprite", GetGameObject().Name()));
    return;
  }
  Vector2 size = PreferredSize();
  rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
  rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

Rect UIImage::AspectRect() const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return {};
  Rect r = rt->GetRect();
  // A zero height would divide by zero below, so empty regions and rectangles keep the full
  // rectangle.
  if (!_preserveAspect || !_sprite || _sprite->Region().height <= 0 || r.height <= 0 || r.width <= 0) return r;
  float spriteAspect = _sprite->Region().width / _sprite->Region().height;
  float rectAspect = r.width / r.height;
  Vector2 pivot = rt->Pivot();
  // A relatively wider sprite keeps the full width, and the pivot shares out the spare height. A
  // 200 by 100 sprite in a 100 by 100 rectangle gets h = 50, and a pivot y of 0.5 moves y by 25.
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

namespace {
// Keeps the part of `r` given by the fill, growing from the chosen edge.
Rect CutToFill(Rect r, FillMethod method, FillOrigin origin, float amount) {
  if (method == FillMethod::Horizontal) {
    float w = r.width * amount;
    // Growing from the far edge moves the start as well: a width of 100 at 0.25 keeps 25 and
    // shifts x by 75.
    if (origin == FillOrigin::RightOrTop) r.x += r.width - w;
    r.width = w;
  } else {
    float h = r.height * amount;
    if (origin == FillOrigin::RightOrTop) r.y += r.height - h;
    r.height = h;
  }
  return r;
}
}  // namespace

Rect UIImage::DrawnRect() const {
  Rect r = AspectRect();
  return _type == ImageType::Filled ? CutToFill(r, _fillMethod, _fillOrigin, _fillAmount) : r;
}

Rect UIImage::DrawnSource() const {
  if (!_sprite) return {};
  Rect src = _sprite->Region();
  return _type == ImageType::Filled ? CutToFill(src, _fillMethod, _fillOrigin, _fillAmount) : src;
}

bool UIImage::IsRaycastLocationValid(Vector2 localPoint) const {
  // The empty part of a filled image does not take hits, while a simple image accepts every point
  // passed in.
  return _type != ImageType::Filled || DrawnRect().Contains(localPoint);
}

void UIImage::Draw(Renderer& renderer, const GraphicState& state) const {
  Rect rect = DrawnRect();
  // A fill amount of 0 ends here, as it leaves no width or height.
  if (rect.width <= 0 || rect.height <= 0) return;
  QuadDraw quad;
  if (_sprite && _sprite->GetTexture()) {
    const Texture& tex = *_sprite->GetTexture();
    Rect src = DrawnSource();
    // The minimum of 1 keeps the divisions below valid for a texture that reports a zero size.
    float w = static_cast<float>(std::max(tex.Width(), 1)), h = static_cast<float>(std::max(tex.Height(), 1));
    quad.Tex = &tex;
    quad.UV = {src.x / w, src.y / h, src.width / w, src.height / h};
  }
  quad.SetTransformed(rect, state.LocalToWorld);
  quad.Tint = DrawColor(state.GroupAlpha);
  renderer.DrawQuad(quad);
}

}  // namespace Engine
