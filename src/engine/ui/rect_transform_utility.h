#pragma once
// Conversions between screen pixels (origin bottom-left, y up), world space,
// canvases and element-local space. A null camera means a screen-space overlay;
// a world-space canvas converts through its camera.
#include "engine/core/math.h"

namespace Engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  /// Screen point -> the rectangle's local space (pivot at the origin). False when the
  /// point cannot be converted (no camera for a world-space canvas, a zero scale).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  /// Screen point -> world space of the rectangle's canvas. Same failures as above.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& worldPoint);
  /// World point -> screen pixels through the camera; without a camera the point is taken as screen pixels.
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  /// True when the screen point lies inside the rectangle.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  /// A point of `from`'s local space expressed in `to`'s local space; works across canvases
  /// (through the screen). False when a conversion fails.
  static bool TransformPointBetween(const RectTransform& from, Vector2 localPoint, const RectTransform& to,
                                    Vector2& result);
  /// `element`'s pivot expressed in `target`'s local space (e.g. a fly-to target for icons).
  static bool ElementPositionIn(const RectTransform& element, const RectTransform& target, Vector2& result);
};

}  // namespace Engine
