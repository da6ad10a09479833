#pragma once
// Base of the components that place their children: padding, child alignment, and
// the list of children that take part (active, with a RectTransform, not ignoring
// layout). Children are placed from the top-left corner of the padded rectangle;
// their anchors are set to the parent's top-left corner.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  const RectOffset& Padding() const { return _padding; }
  void SetPadding(const RectOffset& p) { _padding = p; }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a) { _childAlignment = a; }

  /// Size the group needs for its children at their preferred sizes, padding included.
  virtual float PreferredSize(RectAxis axis) const = 0;
  /// Places and sizes the children inside this element's current rectangle.
  virtual void ApplyLayout() = 0;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform* Self() const;
  float PaddingAlong(RectAxis axis) const { return axis == RectAxis::Horizontal ? _padding.Horizontal() : _padding.Vertical(); }
  /// Places a child with its top-left corner at `pos` (from the parent's top-left, y down) and the given size.
  static void PlaceChild(RectTransform& child, Vector2 pos, Vector2 size);

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
