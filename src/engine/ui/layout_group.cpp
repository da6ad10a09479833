/*
 * Finds the children a layout group should arrange and converts top-left, y-down slots into
 * anchors, size delta and anchored position.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform* LayoutGroup::Self() const { return GetGameObject().GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : GetTransform().Children()) {
    GameObject& go = child->GetGameObject();
    // A child already marked for destruction no longer takes up a slot.
    if (go.IsMarkedForDestruction()) continue;
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (rt && LayoutUtility::TakesPartInLayout(*rt)) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 pos, Vector2 size) {
  // Anchored at the parent's top-left corner, so positions are measured from there.
  Vector2 pivot = child.Pivot();
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  // The y sign flips because canvas units point up: pos (10, 20), size (100, 50) and a centred
  // pivot give (60, -45).
  child.SetAnchoredPosition({pos.x + size.x * pivot.x, -(pos.y + size.y * (1 - pivot.y))});
}

}  // namespace Engine
