#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Graphic::Awake() { GetGameObject().GetOrAddComponent<RectTransform>(); }

Color Graphic::DrawColor() const {
  Color c = _color * _tint;
  c.a *= CanvasGroup::EffectiveAlpha(GetGameObject());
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
  return rt->WorldToLocal(world, local) && rt->GetRect().Contains(local) && IsRaycastLocationValid(local);
}

}  // namespace Engine
