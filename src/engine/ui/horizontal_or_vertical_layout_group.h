#pragma once
// Children in a row or a column, with spacing. The group may control the children's
// sizes (then it uses their preferred sizes, handing out leftover space by
// flexibility) and may force them to expand into the leftover space.
#include "engine/ui/layout_group.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; }
  bool ChildControlWidth() const { return _controlWidth; }
  void SetChildControlWidth(bool v) { _controlWidth = v; }
  bool ChildControlHeight() const { return _controlHeight; }
  void SetChildControlHeight(bool v) { _controlHeight = v; }
  bool ChildForceExpandWidth() const { return _expandWidth; }
  void SetChildForceExpandWidth(bool v) { _expandWidth = v; }
  bool ChildForceExpandHeight() const { return _expandHeight; }
  void SetChildForceExpandHeight(bool v) { _expandHeight = v; }
  /// Places the children in reverse order.
  bool ReverseArrangement() const { return _reverse; }
  void SetReverseArrangement(bool v) { _reverse = v; }

  float PreferredSize(RectAxis axis) const override;
  void ApplyLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(RectAxis mainAxis) : _mainAxis(mainAxis) {}

 private:
  bool Controls(RectAxis axis) const { return axis == RectAxis::Horizontal ? _controlWidth : _controlHeight; }
  bool Expands(RectAxis axis) const { return axis == RectAxis::Horizontal ? _expandWidth : _expandHeight; }
  float ChildSize(const RectTransform& child, RectAxis axis) const;

  RectAxis _mainAxis;
  float _spacing = 0;
  bool _controlWidth = false, _controlHeight = false;
  bool _expandWidth = false, _expandHeight = false;
  bool _reverse = false;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Horizontal) {}
};

/// Children stacked top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectAxis::Vertical) {}
};

}  // namespace Engine
