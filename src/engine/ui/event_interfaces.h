#pragma once
// Pointer handler interfaces. A component implements the ones it cares about; the
// event system calls them on the hit object, or on its nearest ancestor that has a
// live, enabled component implementing the interface.
#include "engine/ui/pointer_event_data.h"

namespace Engine {

struct IEventSystemHandler {
  virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
  /// The pointer moved onto this object (or a child of it).
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
  /// The pointer left this object and its children.
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
  /// Sent to the object that took the press, wherever the pointer is released.
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
  /// Press and release on the same object, with no drag in between.
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
  /// At the press, on the drag target: may clear UseDragThreshold.
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
  /// The pointer moved past the drag threshold while pressed.
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
  /// Every move while dragging, and the move that began the drag.
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
  /// The drag ended (release or cancel), after the drop.
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
  /// A drag was released over this object; PointerDrag is what was dragged.
  virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
  /// Mouse wheel over this object; Delta holds the wheel movement.
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace Engine
