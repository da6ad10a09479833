#pragma once
// Fades and gates a whole subtree: alpha multiplies down the tree, and a group that
// is not interactable or does not block raycasts applies to every element below it,
// up to a group that ignores its parents.
#include "engine/core/component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  /// Opacity in [0, 1] multiplied into every graphic below.
  float Alpha() const { return _alpha; }
  void SetAlpha(float a);
  /// When false, selectables below ignore the pointer (buttons do not click).
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool v) { _interactable = v; }
  /// When false, graphics below are transparent to pointer hits.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
  /// Stops the walk up the tree at this group.
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }
  /// Shows the subtree whole (opaque, hit and interactable) or hides it from sight and touch.
  void SetShown(bool shown) {
    SetAlpha(shown ? 1.f : 0.f);
    _blocksRaycasts = shown;
    _interactable = shown;
  }
  /// As SetShown(true) left it.
  bool IsShown() const { return _alpha > 0 && _blocksRaycasts && _interactable; }

  /// Product of the alphas of the enabled groups at and above the object.
  static float EffectiveAlpha(const GameObject& go);
  /// False when an enabled group at or above the object does not block raycasts.
  static bool AllowsRaycasts(const GameObject& go);
  /// False when an enabled group at or above the object is not interactable.
  static bool AllowsInteraction(const GameObject& go);

 private:
  /// True when `flag` is set on every enabled group at and above the object.
  static bool EveryGroup(const GameObject& go, bool CanvasGroup::*flag);

  float _alpha = 1.f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine
