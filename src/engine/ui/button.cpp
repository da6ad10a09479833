/*
 * Raises the click event while interactable, and marks only those clicks used.
 */
#include "engine/ui/button.h"

namespace Engine {

bool Button::Press() {
  if (!IsInteractable()) return false;
  _onClick.Raise();
  return true;
}

void Button::OnPointerClick(PointerEventData& e) {
  if (Press()) e.Use();
}

}  // namespace Engine
