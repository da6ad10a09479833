#pragma once
// Overrides how an element takes part in its parent's layout group: left out
// entirely, or given minimum, preferred and flexible sizes (negative = not set).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_types.h"

namespace Engine {

class RectTransform;

class LayoutElement : public Component {
 public:
  /// Left out of the parent's layout; the element keeps its own rectangle.
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
  float MinWidth() const { return _minWidth; }
  void SetMinWidth(float v) { _minWidth = v; }
  float MinHeight() const { return _minHeight; }
  void SetMinHeight(float v) { _minHeight = v; }
  float PreferredWidth() const { return _preferredWidth; }
  void SetPreferredWidth(float v) { _preferredWidth = v; }
  float PreferredHeight() const { return _preferredHeight; }
  void SetPreferredHeight(float v) { _preferredHeight = v; }
  /// Share of the leftover space a group hands out when it controls the size.
  float FlexibleWidth() const { return _flexibleWidth; }
  void SetFlexibleWidth(float v) { _flexibleWidth = v; }
  float FlexibleHeight() const { return _flexibleHeight; }
  void SetFlexibleHeight(float v) { _flexibleHeight = v; }

 private:
  bool _ignoreLayout = false;
  float _minWidth = -1, _minHeight = -1;
  float _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
};

/// Sizes an element asks of a layout, from its LayoutElement, its own layout group,
/// its graphic's natural size, or else its current rectangle.
class LayoutUtility {
 public:
  /// True when the element takes part in its parent's layout (active, not ignoring layout).
  static bool TakesPartInLayout(const RectTransform& rect);
  static float GetMinSize(const RectTransform& rect, RectAxis axis);
  static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
  static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
};

}  // namespace Engine
