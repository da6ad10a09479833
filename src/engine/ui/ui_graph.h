#pragma once
// The drawing order of a canvas: its graphics in hierarchy order (parents under
// children, later siblings on top) with the clip of the nearest enclosing masks.
// Drawing and raycasting both walk the canvases through this.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Canvas;
class GameObject;

struct UIDrawItem {
  Graphic* Item = nullptr;
  int Depth = 0;          ///< Position in the drawing order of its canvas.
  bool Clipped = false;   ///< True when ClipScreen applies.
  Rect ClipScreen;        ///< Screen-pixel clip from enclosing masks.
  GraphicState State;     ///< Placement and canvas-group state worked out on the way down.
};

class UIGraph {
 public:
  /// Active, enabled graphics a sorting canvas draws (nested canvases that override sorting are
  /// left out). Brings the rectangles' Transforms up to date on the way.
  static void Collect(Canvas& canvas, std::vector<UIDrawItem>& out);

 private:
  struct WalkState {
    Affine2 LocalToWorld;
    float Alpha = 1.f;
    bool BlocksRaycasts = true;
    bool Clipped = false;
    Rect Clip;
  };
  static void Walk(GameObject& go, bool isStart, WalkState state, std::vector<UIDrawItem>& out);
  static void ApplyGroups(const GameObject& go, WalkState& state);
  static void ApplyMask(const GameObject& go, WalkState& state);
};

}  // namespace Engine
