#pragma once
// A clickable control: press and release on it with no drag in between raises OnClick,
// unless it is not interactable (itself or through a canvas group).
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Raised on each click; add and remove listeners here.
  Event<>& OnClick() { return _onClick; }
  /// Raises OnClick as a click would (when active and interactable); true when it did.
  bool Press();

  void OnPointerClick(PointerEventData& e) override;

 private:
  Event<> _onClick;
};

}  // namespace Engine
