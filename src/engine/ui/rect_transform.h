#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle by anchors.
// The object's Transform stays the hierarchy and carries scale and rotation; this
// component writes the Transform's local position from the anchored position, and
// adopts moves made to the Transform directly (a tween of the local position).
// A copy made by Instantiate keeps its template's layout under the new parent (the
// position passed to Instantiate is not used): set the anchored position afterwards.
// Units are canvas units: screen pixels divided by the canvas scale factor for an
// overlay canvas, world units for a world-space canvas.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_types.h"

namespace Engine {

class Canvas;

class RectTransform : public Component {
 public:
  /// Anchors, normalised in the parent rectangle ((0, 0) bottom-left, (1, 1) top-right).
  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  /// Normalised point of this rectangle that sits at the anchored position; rotation and scale turn about it.
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  /// Pivot offset from the anchor reference point, in the parent's canvas units.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
  /// Size minus the size the anchors span.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  /// Bottom-left corner offset from the lower-left anchor.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  /// Top-right corner offset from the upper-right anchor.
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);
  /// Sets the size along one axis, keeping the anchors (changes the size delta).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  /// The rectangle in its own local space (the pivot at the origin), canvas units.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  /// Corners in world space (screen pixels for an overlay canvas): bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> WorldCorners() const;
  /// Bounds of the corners in screen pixels (via the canvas camera for a world-space canvas).
  Rect ScreenRect() const;
  /// Bounds in the root canvas's local units (its centre at the origin).
  Rect CanvasRect() const;
  /// World point -> this element's local space; false when it is scaled to nothing.
  bool WorldToLocal(Vector2 world, Vector2& local) const;
  /// Pivot position in world space (brings the Transform up to date first).
  Vector2 WorldPosition() const;

  /// The parent's rectangle, or null for a root of the UI tree.
  RectTransform* ParentRect() const;
  /// The nearest canvas at or above this element, or null.
  Canvas* GetCanvas() const;
  /// Brings this element's and its ancestors' Transforms up to date with the layout now.
  void SyncTransform() const;
  /// Forgets every element's cached size (after a change the setters cannot see, e.g. canvas settings).
  static void InvalidateSizes();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Canvas;
  friend class LayoutRebuilder;
  friend class UIGraph;
  struct SizeCache {
    unsigned Epoch = 0;
    int ScreenW = 0, ScreenH = 0;
    const Transform* Parent = nullptr;
    RectTransform* ParentRect = nullptr;
    Vector2 Size;
  };
  static unsigned& LayoutEpoch();
  bool CacheValid() const;
  void Refresh() const;
  void SetSizeFields(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta);
  Vector2 ParentSize() const;
  /// Where the pivot sits, in the parent's local space, at a zero anchored position.
  Vector2 AnchorReferencePoint() const;
  Vector2 ComputedLocalPosition() const;
  void SyncSelf() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  mutable Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100, 100};
  mutable Vector2 _lastWritten;
  mutable SizeCache _cache;
};

}  // namespace Engine
