/*
 * Works out a subtree's opacity and gating on demand, walking from the object to the top of the
 * tree at each call, so changes to a group count at the next query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace Engine {

void CanvasGroup::SetAlpha(float a) { _alpha = Mathf::Clamp01(a); }

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents;
// the visitor returns false to stop early.
template <typename F>
void ForEachGroup(const GameObject& go, F&& visit) {
  for (const Transform* t = &go.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!visit(*g)) return;
      // Takes effect after this object's other groups are visited, so groups sharing an object all
      // count.
      stop = stop || g->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
  float alpha = 1.f;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    // Alphas of 0.5 here and 0.5 on the parent give 0.25.
    alpha *= g._alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) { return EveryGroup(go, &CanvasGroup::_blocksRaycasts); }

bool CanvasGroup::AllowsInteraction(const GameObject& go) { return EveryGroup(go, &CanvasGroup::_interactable); }

bool CanvasGroup::EveryGroup(const GameObject& go, bool CanvasGroup::*flag) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    // The first unset flag ends the walk.
    allowed = g.*flag;
    return allowed;
  });
  return allowed;
}

}  // namespace Engine
