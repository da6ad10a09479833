#pragma once
// What a pointer handler is told: which pointer, where (screen pixels, origin
// bottom-left), what it pressed, drags and hovers. Objects are held weakly.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// One hit of a UI raycast.
struct RaycastResult {
  Handle<GameObject> Object;
  Handle<Graphic> Hit;
  int SortingOrder = 0;    ///< Of the canvas that drew it.
  int Depth = 0;           ///< Drawing order within that canvas (higher is on top).
  Vector2 ScreenPosition;
  bool IsValid() const { return Object.IsAlive(); }
};

struct PointerEventData {
  int PointerId = Input::MOUSE_POINTER_ID;  ///< Finger id, or the mouse.
  Vector2 Position;              ///< Current screen position.
  Vector2 Delta;                 ///< Movement since the last event of this pointer.
  Vector2 PressPosition;         ///< Where the press began.
  Handle<GameObject> PointerEnter;     ///< The object under the pointer (the hit itself).
  Handle<GameObject> PointerPress;     ///< The object that took the press (down or click handler).
  Handle<GameObject> RawPointerPress;  ///< The object hit at the press.
  /// The object receiving drag events (the dragged object). A begin-drag handler may set it to
  /// another object, which then gets the begin and every later drag event of the gesture.
  Handle<GameObject> PointerDrag;
  RaycastResult PointerCurrentRaycast;
  RaycastResult PointerPressRaycast;
  std::vector<Handle<GameObject>> Hovered;  ///< The hovered object and its ancestors, deepest first.
  bool Dragging = false;
  bool EligibleForClick = false;
  /// Set false by an IInitializePotentialDragHandler to start dragging at once.
  bool UseDragThreshold = true;
  int ClickCount = 0;
  float ClickTime = 0;
  bool Used = false;

  /// Marks the event as handled.
  void Use() { Used = true; }
  bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0; }
};

}  // namespace Engine
