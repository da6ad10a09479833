#pragma once
// Clips the drawing of its element's descendants to the element's rectangle (a scroll
// view's viewport) and makes their parts outside it transparent to the pointer.
#include "engine/core/component.h"

namespace Engine {

class RectMask : public Component {
 public:
  /// True while it clips (active and enabled); the clip is the axis-aligned screen bounds of the rectangle.
  bool IsClipping() const { return IsActiveAndEnabled(); }
};

}  // namespace Engine
