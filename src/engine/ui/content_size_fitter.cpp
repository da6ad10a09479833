/*
 * Sets the element's width and then its height from the sizes LayoutUtility reports.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ContentSizeFitter::ApplyFit() {
  RectTransform* rt = GetGameObject().GetComponent<RectTransform>();
  if (!rt || !IsActiveAndEnabled()) return;
  auto fit = [&](FitMode mode, RectAxis axis) {
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
  };
  // Width goes first: the height is queried afterwards, so one that depends on the width sees the
  // new value.
  fit(_horizontal, RectAxis::Horizontal);
  fit(_vertical, RectAxis::Vertical);
}

}  // namespace Engine
