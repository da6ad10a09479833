#pragma once
// A scroll view: dragging moves a content rectangle inside a viewport, horizontally
// and/or vertically, clamped so the content never leaves the viewport's edges, and
// keeps gliding after release with decelerating inertia. Pair the viewport with a
// RectMask to clip what lies outside it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  /// The moving parent of the list entries.
  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* r);
  /// The visible window; this object's rectangle when unset.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* r);
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool v) { _horizontal = v; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool v) { _vertical = v; }
  /// Keeps the content inside the viewport (default true); false lets it move freely.
  bool Clamped() const { return _clamped; }
  void SetClamped(bool v) { _clamped = v; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool v) { _inertia = v; }
  /// Fraction of the velocity kept after one second of gliding (default 0.135).
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float r);
  /// Canvas units moved per wheel step.
  float ScrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float s) { _scrollSensitivity = s; }

  /// Velocity of the content in canvas units per second.
  Vector2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }
  /// Scroll position in [0, 1] per axis: (0, 0) shows the bottom-left end, y = 1 the top.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  /// Raised with the normalised position whenever the content moves.
  Event<Vector2>& OnValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct Geometry {
    Rect View;          ///< Viewport rectangle, viewport-local.
    Rect ContentBounds; ///< Content bounds in viewport-local units.
    Vector2 UnitScale;  ///< Viewport units per anchored unit of the content, per axis.
    Vector2 ContentPivot;
  };
  bool GetGeometry(Geometry& g) const;
  bool PointerToViewportLocal(const PointerEventData& e, Vector2& local) const;
  void MoveContentTo(Vector2 anchored);
  /// Anchored-position correction that brings the content back inside the viewport.
  Vector2 ClampOffset(Vector2 anchored) const;

  Handle<RectTransform> _content;
  Handle<RectTransform> _viewport;
  bool _horizontal = true, _vertical = true, _clamped = true, _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = 40.f;
  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStartLocal, _contentStart, _prevContentPosition;
  Event<Vector2> _onValueChanged;
};

}  // namespace Engine
