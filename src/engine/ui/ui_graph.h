#pragma once
// The drawing order of a canvas: its graphics in hierarchy order (parents under
// children, later siblings on top) with the clip of the nearest enclosing masks.
// Drawing and raycasting both walk the canvases through this.
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Canvas;
class Graphic;

struct UIDrawItem {
  Graphic* Item = nullptr;
  int Depth = 0;          ///< Position in the drawing order of its canvas.
  bool Clipped = false;   ///< True when ClipScreen applies.
  Rect ClipScreen;        ///< Screen-pixel clip from enclosing masks.
};

class UIGraph {
 public:
  /// Active, enabled graphics a sorting canvas draws (nested canvases that override sorting are left out).
  static void Collect(Canvas& canvas, std::vector<UIDrawItem>& out);
};

}  // namespace Engine
