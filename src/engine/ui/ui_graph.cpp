/*
 * Flattens the object tree under a canvas into a list of graphics in depth order, parents before
 * children. Walk recurses with a WalkState passed by value, so the transform, alpha and clip
 * gathered on one branch do not leak into its siblings. Collect first builds the state for the
 * starting canvas from its ancestors, then hands over to Walk.
 */
#include "engine/ui/ui_graph.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
// Separate rectangles give a zero size, not a negative one: x spans 0..10 and 20..30 yield x = 20
// and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  Vector2 mn{std::max(a.x, b.x), std::max(a.y, b.y)};
  Vector2 mx{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
  return Rect::FromMinMax(mn, {std::max(mn.x, mx.x), std::max(mn.y, mx.y)});
}
}  // namespace

void UIGraph::ApplyGroups(const GameObject& go, WalkState& state) {
  // Top-down form of CanvasGroup's upward walk: a group that ignores its parents starts afresh.
  for (const auto& c : go.Components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->Enabled() || g->IsMarkedForDestruction()) continue;
    if (g->IgnoreParentGroups()) {
      state.Alpha = g->Alpha();
      state.BlocksRaycasts = g->BlocksRaycasts();
    } else {
      state.Alpha *= g->Alpha();
      state.BlocksRaycasts = state.BlocksRaycasts && g->BlocksRaycasts();
    }
  }
}

void UIGraph::ApplyMask(const GameObject& go, WalkState& state) {
  RectMask* mask = go.GetComponent<RectMask>();
  if (!mask || !mask->IsClipping()) return;
  RectTransform* rt = go.GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->ScreenRect();
  // The first mask sets the clip and deeper ones can only shrink it; Clip is not read as a limit
  // until Clipped is set.
  state.Clip = state.Clipped ? Intersect(state.Clip, r) : r;
  state.Clipped = true;
}

void UIGraph::Walk(GameObject& go, bool isStart, WalkState state, std::vector<UIDrawItem>& out) {
  if (!go.ActiveInHierarchy() || go.IsMarkedForDestruction()) return;
  Transform& t = go.GetTransform();
  // Collect has already applied the start's matrix and groups; repeating them would turn a group
  // alpha of 0.5 into 0.25. A start canvas that overrides sorting would also be turned away here.
  if (!isStart) {
    // Nested canvases that sort themselves are drawn on their own; disabled ones hide their tree.
    if (Canvas* c = go.GetComponent<Canvas>(); c && (!c->Enabled() || c->OverrideSorting())) return;
    if (RectTransform* rt = go.GetComponent<RectTransform>()) rt->SyncSelf();
    state.LocalToWorld = state.LocalToWorld * Affine2::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    ApplyGroups(go, state);
  }
  for (const auto& c : go.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->IsActiveAndEnabled() || g->IsMarkedForDestruction()) continue;
    UIDrawItem item;
    item.Item = g;
    item.Depth = static_cast<int>(out.size());
    item.Clipped = state.Clipped;
    item.ClipScreen = state.Clip;
    item.State = {state.LocalToWorld, state.Alpha, state.BlocksRaycasts};
    out.push_back(item);
  }
  // Comes after the object's own graphics are queued, so a mask clips its descendants but not its
  // own object.
  ApplyMask(go, state);
  for (Transform* child : t.Children()) Walk(child->GetGameObject(), false, state, out);
}

void UIGraph::Collect(Canvas& canvas, std::vector<UIDrawItem>& out) {
  out.clear();
  GameObject& start = canvas.GetGameObject();
  if (RectTransform* rt = canvas.GetRectTransform()) rt->SyncTransform();
  // Groups and masks above an overriding nested canvas still apply to it.
  std::vector<const GameObject*> above;
  for (Transform* t = start.GetTransform().Parent(); t; t = t->Parent()) above.push_back(&t->GetGameObject());
  WalkState state;
  // The nearest ancestor was stored first, so this runs backwards from the root: a group that
  // ignores its parents must come after those it discards.
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    ApplyGroups(**it, state);
    ApplyMask(**it, state);
  }
  ApplyGroups(start, state);
  state.LocalToWorld = start.GetTransform().LocalToWorld();
  Walk(start, true, state, out);
}

}  // namespace Engine
