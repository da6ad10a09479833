/*
 * Answers the size questions layout groups ask about a child. An enabled LayoutElement is
 * consulted first, and a negative value there means unset, so the query falls through to the next
 * source. Preferred sizes can recurse: a nested group is asked for its own, which may in turn
 * query its children.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
const LayoutElement* ElementOf(const RectTransform& rect) {
  LayoutElement* e = rect.GetGameObject().GetComponent<LayoutElement>();
  // A disabled element counts as absent, so its ignore flag and sizes have no effect.
  return e && e->Enabled() ? e : nullptr;
}
}  // namespace

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
  if (!rect.GetGameObject().ActiveInHierarchy()) return false;
  const LayoutElement* e = ElementOf(rect);
  return !e || !e->IgnoreLayout();
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
  if (const LayoutElement* e = ElementOf(rect)) {
    float v = axis == RectAxis::Horizontal ? e->MinWidth() : e->MinHeight();
    if (v >= 0) return v;
  }
  return 0;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
  float min = GetMinSize(rect, axis);
  if (const LayoutElement* e = ElementOf(rect)) {
    float v = axis == RectAxis::Horizontal ? e->PreferredWidth() : e->PreferredHeight();
    // The preferred size never drops below the minimum: minimum 50 with preferred 30 gives 50.
    if (v >= 0) return std::max(min, v);
  }
  const GameObject& go = rect.GetGameObject();
  if (LayoutGroup* g = go.GetComponent<LayoutGroup>(); g && g->Enabled()) return std::max(min, g->PreferredSize(axis));
  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (!g->Enabled()) continue;
    float v = Along(g->PreferredSize(), axis);
    if (v >= 0) return std::max(min, v);
  }
  // Nothing stated a size, so the current one stands.
  return std::max(min, Along(rect.Size(), axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
  if (const LayoutElement* e = ElementOf(rect)) {
    float v = axis == RectAxis::Horizontal ? e->FlexibleWidth() : e->FlexibleHeight();
    if (v >= 0) return v;
  }
  return 0;
}

}  // namespace Engine
