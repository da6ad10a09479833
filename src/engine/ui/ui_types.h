#pragma once
// Small value types shared by the UI controls: alignment anchors and paddings.
#include "engine/core/math.h"

namespace Engine {

/// Where content sits inside a box: row (upper, middle, lower) then column (left, center, right).
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

/// Fraction of the free space left of (x) and above (y) the content: 0, 0.5 or 1.
Vector2 AlignmentFraction(TextAnchor anchor);

/// Padding inside a box, in canvas units.
struct RectOffset {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;
  constexpr float Horizontal() const { return Left + Right; }
  constexpr float Vertical() const { return Top + Bottom; }
};

enum class RectAxis { Horizontal = 0, Vertical = 1 };

/// The component of a size or position along an axis: x for Horizontal, y for Vertical.
constexpr float Along(Vector2 v, RectAxis axis) { return axis == RectAxis::Horizontal ? v.x : v.y; }

}  // namespace Engine
