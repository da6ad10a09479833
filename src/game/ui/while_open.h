#pragma once
// A question to ask each frame, "is this popup open?", for whatever must wait while one is:
// it holds while the popup is alive and its own query (IsShowing, IsOpen, ...) says so.
#include <functional>

#include "engine/core/object.h"

namespace Project::UI {

template <typename Popup>
std::function<bool()> WhileOpen(Engine::Handle<Popup> popup, bool (Popup::*isOpen)() const) {
  return [popup, isOpen] {
    const Popup* p = popup.Get();
    return p && (p->*isOpen)();
  };
}

}  // namespace Project::UI
