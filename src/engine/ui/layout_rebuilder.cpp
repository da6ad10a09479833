#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
// Children first: a fitter's size comes from its content's preferred sizes.
void FitBottomUp(RectTransform& rt) {
  for (Transform* child : rt.GetTransform().Children()) {
    GameObject& go = child->GetGameObject();
    if (!go.ActiveInHierarchy()) continue;
    if (RectTransform* c = go.GetComponent<RectTransform>()) FitBottomUp(*c);
  }
  if (ContentSizeFitter* f = rt.GetGameObject().GetComponent<ContentSizeFitter>()) f->ApplyFit();
}

}  // namespace

// Parents first: a group places its children inside its own, now final, rectangle.
void LayoutRebuilder::LayoutTopDown(RectTransform& rt) {
  rt.SyncSelf();
  if (LayoutGroup* g = rt.GetGameObject().GetComponent<LayoutGroup>(); g && g->IsActiveAndEnabled()) g->ApplyLayout();
  for (Transform* child : rt.GetTransform().Children()) {
    GameObject& go = child->GetGameObject();
    if (!go.ActiveInHierarchy()) continue;
    if (RectTransform* c = go.GetComponent<RectTransform>()) LayoutTopDown(*c);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  FitBottomUp(rect);
  rect.SyncTransform();
  LayoutTopDown(rect);
}

}  // namespace Engine
