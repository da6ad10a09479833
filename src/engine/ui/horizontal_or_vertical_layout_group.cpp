/*
 * Lays children out along one main axis and sizes and aligns them separately on the cross axis.
 * The same code serves rows and columns: the axis is a parameter, and x and y are chosen just
 * before a child is placed. ApplyLayout measures the children, shares out spare room or shrinks
 * them, then walks the slots from the start edge.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
RectAxis Other(RectAxis a) { return a == RectAxis::Horizontal ? RectAxis::Vertical : RectAxis::Horizontal; }
}  // namespace

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, RectAxis axis) const {
  return Controls(axis) ? LayoutUtility::GetPreferredSize(child, axis) : Along(child.Size(), axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(RectAxis axis) const {
  auto children = LayoutChildren();
  float total = 0;
  for (RectTransform* c : children) {
    float s = ChildSize(*c, axis);
    // Sizes add up along the main axis; across it the largest child decides.
    total = axis == _mainAxis ? total + s : std::max(total, s);
  }
  // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
  if (axis == _mainAxis && children.size() > 1) total += _spacing * static_cast<float>(children.size() - 1);
  return total + PaddingAlong(axis);
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  RectTransform* self = Self();
  if (!self) return;
  auto children = LayoutChildren();
  // Reversing before anything is measured keeps the size, minimum and slot arrays matched to the
  // children by index.
  if (_reverse) std::reverse(children.begin(), children.end());
  size_t n = children.size();
  if (n == 0) return;
  Vector2 size = self->Size();
  const RectOffset& pad = Padding();
  Vector2 align = AlignmentFraction(ChildAlignment());
  RectAxis main = _mainAxis, cross = Other(_mainAxis);
  float innerMain = Along(size, main) - PaddingAlong(main);
  float innerCross = Along(size, cross) - PaddingAlong(cross);
  float startMain = main == RectAxis::Horizontal ? pad.Left : pad.Top;
  float startCross = cross == RectAxis::Horizontal ? pad.Left : pad.Top;

  // Main axis: preferred (or current) sizes; leftover space goes by flexibility, a
  // shortfall shrinks controlled children toward their minimum sizes.
  std::vector<float> sizes(n), mins(n), flex(n), slots(n);
  float sum = 0, sumMin = 0, sumFlex = 0;
  for (size_t i = 0; i < n; ++i) {
    sizes[i] = ChildSize(*children[i], main);
    mins[i] = Controls(main) ? LayoutUtility::GetMinSize(*children[i], main) : sizes[i];
    flex[i] = LayoutUtility::GetFlexibleSize(*children[i], main);
    // Forced expansion gives each child a weight of at least 1, so children without flexibility
    // share the space too.
    if (Expands(main)) flex[i] = std::max(flex[i], 1.f);
    sum += sizes[i];
    sumMin += mins[i];
    sumFlex += flex[i];
  }
  float spacing = _spacing * static_cast<float>(n - 1);
  float extra = innerMain - spacing - sum;
  if (extra < 0 && Controls(main) && sum > sumMin) {
    // Each child gives up the same fraction of its range between preferred and minimum. Preferred
    // 100 and 200 with minimums of 50 and room for 200 give t = (200 - 100) / (300 - 100) = 0.5,
    // so sizes 75 and 125. Below the minimum sum t is 0 and the children overflow.
    float t = Mathf::Clamp01((innerMain - spacing - sumMin) / (sum - sumMin));
    for (size_t i = 0; i < n; ++i) sizes[i] = Mathf::Lerp(mins[i], sizes[i], t);
    extra = 0;
  }
  slots = sizes;
  float offset = 0;
  if (extra > 0 && sumFlex > 0) {
    for (size_t i = 0; i < n; ++i) {
      // Weights 1 and 2 split an extra 90 into 30 and 60. Children whose size is not controlled
      // keep it, and just their slot grows.
      slots[i] += extra * flex[i] / sumFlex;
      if (Controls(main)) sizes[i] = slots[i];
    }
  } else {
    offset = (innerMain - spacing - sum) * Along(align, main);
  }

  float pos = startMain + offset;
  for (size_t i = 0; i < n; ++i) {
    RectTransform& c = *children[i];
    float crossSize;
    if (Controls(cross)) {
      float pref = LayoutUtility::GetPreferredSize(c, cross);
      float min = LayoutUtility::GetMinSize(c, cross);
      bool expand = Expands(cross) || LayoutUtility::GetFlexibleSize(c, cross) > 0;
      // The minimum wins over the available room: preferred 80, minimum 60 and 50 available give
      // 60.
      crossSize = expand ? std::max(innerCross, min) : std::max(min, std::min(pref, innerCross));
    } else {
      crossSize = Along(c.Size(), cross);
    }
    float crossPos = startCross + (innerCross - crossSize) * Along(align, cross);
    // A child smaller than its slot sits in it by the alignment.
    float inSlot = (slots[i] - sizes[i]) * Along(align, main);
    Vector2 at = main == RectAxis::Horizontal ? Vector2{pos + inSlot, crossPos} : Vector2{crossPos, pos + inSlot};
    Vector2 sz = main == RectAxis::Horizontal ? Vector2{sizes[i], crossSize} : Vector2{crossSize, sizes[i]};
    PlaceChild(c, at, sz);
    // Advance by the slot, not the child's size, or the space handed out above would be lost.
    pos += slots[i] + _spacing;
  }
}

}  // namespace Engine
