/*
 * Works out the colour a graphic is drawn with and decides whether a point hits it. Both hit tests
 * bring the point into the element's local space, check it against the rectangle and then ask the
 * overridable IsRaycastLocationValid. HitTest looks up the canvas and converts from screen space
 * itself, while HitTestWorld reuses the matrix from a canvas walk.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Graphic::Awake() { GetGameObject().GetOrAddComponent<RectTransform>(); }

Color Graphic::DrawColor() const { return DrawColor(CanvasGroup::EffectiveAlpha(GetGameObject())); }

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = _color * _tint;
  c.a *= groupAlpha;
  return c;
}

RectTransform* Graphic::GetRectTransform() const { return GetGameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

bool Graphic::HitTest(Vector2 screenPoint) const {
  RectTransform* rt = GetRectTransform();
  Canvas* canvas = GetCanvas();
  if (!rt || !canvas) return false;
  Vector2 world;
  if (!canvas->ScreenToWorld(screenPoint, world)) return false;
  Vector2 local;
  // The order matters: local is filled in by WorldToLocal, so it must succeed before the rectangle
  // and the graphic's own test read the point.
  return rt->WorldToLocal(world, local) && rt->GetRect().Contains(local) && IsRaycastLocationValid(local);
}

bool Graphic::HitTestWorld(Vector2 worldPoint, const GraphicState& state) const {
  RectTransform* rt = GetRectTransform();
  const Affine2& m = state.LocalToWorld;
  if (!rt || std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
  Vector2 local = m.Inverse().Apply(worldPoint);
  return rt->GetRect().Contains(local) && IsRaycastLocationValid(local);
}

}  // namespace Engine
