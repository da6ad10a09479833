#include "engine/ui/ui_graph.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  Vector2 mn{std::max(a.x, b.x), std::max(a.y, b.y)};
  Vector2 mx{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
  return Rect::FromMinMax(mn, {std::max(mn.x, mx.x), std::max(mn.y, mx.y)});
}

void Walk(GameObject& go, bool isStart, bool clipped, Rect clip, std::vector<UIDrawItem>& out) {
  if (!go.ActiveInHierarchy() || go.IsMarkedForDestruction()) return;
  if (!isStart) {
    // Nested canvases that sort themselves are drawn on their own; disabled ones hide their tree.
    if (Canvas* c = go.GetComponent<Canvas>(); c && (!c->Enabled() || c->OverrideSorting())) return;
  }
  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (!g->IsActiveAndEnabled()) continue;
    out.push_back({g, static_cast<int>(out.size()), clipped, clip});
  }
  if (RectMask* mask = go.GetComponent<RectMask>(); mask && mask->IsClipping()) {
    if (RectTransform* rt = go.GetComponent<RectTransform>()) {
      Rect r = rt->ScreenRect();
      clip = clipped ? Intersect(clip, r) : r;
      clipped = true;
    }
  }
  for (Transform* child : go.GetTransform().Children()) Walk(child->GetGameObject(), false, clipped, clip, out);
}
}  // namespace

void UIGraph::Collect(Canvas& canvas, std::vector<UIDrawItem>& out) {
  out.clear();
  // Masks above an overriding nested canvas still clip it.
  bool clipped = false;
  Rect clip;
  for (Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
    GameObject& up = t->GetGameObject();
    if (RectMask* mask = up.GetComponent<RectMask>(); mask && mask->IsClipping())
      if (RectTransform* rt = up.GetComponent<RectTransform>()) {
        Rect r = rt->ScreenRect();
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
      }
  }
  Walk(canvas.GetGameObject(), true, clipped, clip, out);
}

}  // namespace Engine
