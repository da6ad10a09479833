#pragma once
// Base of everything a canvas draws and the pointer can hit: a colour, a raycast
// flag and the element's rectangle. Drawing happens in the canvas's world space
// (screen pixels for an overlay, world units for a world-space canvas).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace Engine {

class Canvas;
class RectTransform;
class Renderer;

/// What a walk over the canvas worked out for one graphic.
struct GraphicState {
  Affine2 LocalToWorld;       ///< The element's local space -> the canvas's world space.
  float GroupAlpha = 1.f;     ///< Product of the canvas groups' alphas above it.
  bool BlocksRaycasts = true; ///< False when a canvas group above lets hits through.
};

class Graphic : public Component {
 public:
  /// The element's own colour (tints a sprite; alpha fades it).
  Color GetColor() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  void SetAlpha(float a) { _color.a = a; }
  /// Whether the pointer can hit this graphic (default true).
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool v) { _raycastTarget = v; }
  /// Colour a selectable's transition multiplies in (white when none).
  Color TintColor() const { return _tint; }
  void SetTintColor(const Color& c) { _tint = c; }
  /// Colour × tint × the canvas groups' alpha: what is drawn.
  Color DrawColor() const;
  /// Colour × tint with the given group alpha multiplied in.
  Color DrawColor(float groupAlpha) const;

  RectTransform* GetRectTransform() const;
  /// The nearest canvas at or above, or null.
  Canvas* GetCanvas() const;

  /// True when the screen point lies on this graphic (its rectangle, then the graphic's own test).
  bool HitTest(Vector2 screenPoint) const;
  /// The same for a point already in the canvas's world space, with the walk's state.
  bool HitTestWorld(Vector2 worldPoint, const GraphicState& state) const;
  /// Refines a hit inside the rectangle; the point is in the element's local space.
  virtual bool IsRaycastLocationValid(Vector2 localPoint) const;
  /// Draws into the renderer, whose space is the canvas's world space.
  virtual void Draw(Renderer& renderer, const GraphicState& state) const = 0;
  /// Natural size for layout (a sprite's pixel size, a text's extent); negative when it has none.
  virtual Vector2 PreferredSize() const { return {-1, -1}; }

 protected:
  void Awake() override;

 private:
  Color _color = Color::White();
  Color _tint = Color::White();
  bool _raycastTarget = true;
};

}  // namespace Engine
