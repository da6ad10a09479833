#pragma once
// Tween shortcuts for UI elements: canvas-group and graphic fades, graphic colours,
// anchored-position moves and size changes. Each tween is linked to its component,
// so destroying the element ends it without completing.
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

class UITweens {
 public:
  /// The group's alpha from where it is to `endAlpha`.
  static TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
  /// The graphic's own alpha (its colour's) to `endAlpha`.
  static TweenHandle Fade(Graphic& graphic, float endAlpha, float duration);
  /// The graphic's colour, alpha included, to `end`.
  static TweenHandle ColorTo(Graphic& graphic, const Color& end, float duration);
  /// The anchored position to `end` (layout units).
  static TweenHandle MoveAnchored(RectTransform& rect, Vector2 end, float duration);
  /// The anchored y only (slides in from off-screen offsets).
  static TweenHandle MoveAnchoredY(RectTransform& rect, float endY, float duration);
  /// The size delta to `end`.
  static TweenHandle SizeDelta(RectTransform& rect, Vector2 end, float duration);
};

}  // namespace Engine
