/*
 * Converts points between the screen, a canvas's world space and an element's local space. The
 * local conversion and the hit test build on the screen-to-world step, then
 * RectTransform::WorldToLocal, which also brings the Transforms up to date. A failed step returns
 * false up the chain, so callers must check the result before using the output point.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& worldPoint) {
  Canvas* canvas = rect.GetCanvas();
  // An overlay's world space is the screen; a camera passed for it is not used.
  if (!canvas || !canvas->IsWorldSpace()) {
    worldPoint = screenPoint;
    return true;
  }
  // The caller's camera takes precedence; the canvas's own camera is the fallback.
  if (!camera) camera = canvas->WorldCamera();
  if (!camera) return false;
  worldPoint = camera->ScreenToWorldPoint(Vector3(screenPoint, 0)).XY();
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector2 world;
  return ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world) && rect.WorldToLocal(world, localPoint);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  return camera ? camera->WorldToScreenPoint(worldPoint).XY() : worldPoint.XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  // Testing in local space keeps the hit exact for rotated and scaled elements, where screen
  // bounds would be too large.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

bool RectTransformUtility::TransformPointBetween(const RectTransform& from, Vector2 localPoint, const RectTransform& to,
                                                 Vector2& result) {
  // TransformPoint reads the Transform as it stands, so pending layout has to be written first.
  from.SyncTransform();
  Vector2 world = from.GetTransform().TransformPoint(localPoint);
  Canvas* fromCanvas = from.GetCanvas();
  Canvas* toCanvas = to.GetCanvas();
  Canvas* fromRoot = fromCanvas ? fromCanvas->RootCanvas() : nullptr;
  Canvas* toRoot = toCanvas ? toCanvas->RootCanvas() : nullptr;
  // Within one canvas tree the world spaces agree; across trees go through the screen.
  Vector2 targetWorld = world;
  if (fromRoot != toRoot) {
    Vector2 screen = fromCanvas ? fromCanvas->WorldToScreen(world) : world;
    // The null camera makes a world-space target use its own canvas's camera, not the source's.
    if (!ScreenPointToWorldPointInRectangle(to, screen, nullptr, targetWorld)) return false;
  }
  return to.WorldToLocal(targetWorld, result);
}

bool RectTransformUtility::ElementPositionIn(const RectTransform& element, const RectTransform& target, Vector2& result) {
  // The pivot is the origin of local space, hence the zero point.
  return TransformPointBetween(element, {0, 0}, target, result);
}

}  // namespace Engine
