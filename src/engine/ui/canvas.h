#pragma once
// A UI surface. A screen-space overlay canvas covers the window: its root rectangle
// is the window size divided by the scale factor, which scales the reference
// resolution to the window. A world-space canvas lays its rectangle out in world
// units wherever its object sits (bars above units). Hidden with its object or by
// SetEnabled(false). Nested canvases draw with their parent unless they override sorting.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
 public:
  static constexpr float REFERENCE_WIDTH = 1080.f;
  static constexpr float REFERENCE_HEIGHT = 1920.f;

  explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) : _renderMode(mode) {}

  RenderMode GetRenderMode() const { return _renderMode; }
  /// Leaving overlay mode gives the Transform back the position and scale it had before.
  void SetRenderMode(RenderMode mode);
  /// Canvases draw in ascending order; on equal orders the older one draws first.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// A nested canvas with override sorting draws (and is hit) by its own sorting order.
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool v) { _overrideSorting = v; }

  /// Whether the pointer can hit this canvas's graphics. Overlays take hits by default;
  /// world-space canvases (bars above units) do not unless asked to.
  bool ReceivesRaycasts() const { return _raycastsSet ? _raycasts : _renderMode == RenderMode::ScreenSpaceOverlay; }
  void SetReceivesRaycasts(bool v) { _raycasts = v; _raycastsSet = true; }

  /// Layout size the overlay is designed for (default 1080 x 1920).
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 r);
  /// 0 matches the width, 1 the height, between blends them logarithmically (default 0.5).
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float m);
  /// Screen pixels per canvas unit: from the window size for an overlay root, 1 otherwise.
  float ScaleFactor() const;
  /// Scale factor for a window of the given pixel size.
  float ScaleFactorFor(Vector2 screenSize) const;
  /// Size of an overlay root's rectangle in canvas units: the window size over the scale factor.
  Vector2 RootSize() const;

  /// Camera used to convert between screen and a world-space canvas; Camera::Main() when unset.
  void SetWorldCamera(Camera* camera);
  Camera* WorldCamera() const;
  /// The camera conversions go through: null for an overlay canvas.
  Camera* EventCamera() const;

  bool IsRootCanvas() const;
  /// The topmost canvas of this canvas's tree (this one when it is a root).
  Canvas* RootCanvas();
  /// The canvas that decides this one's drawing order (itself when root or overriding sorting).
  Canvas* SortingCanvas();
  RectTransform* GetRectTransform() const;

  /// True when this canvas's tree is drawn in world space (the root canvas decides).
  bool IsWorldSpace() const;
  /// Screen pixel -> the canvas's world space (screen pixels for an overlay); false without a camera.
  bool ScreenToWorld(Vector2 screen, Vector2& world) const;
  /// World point of this canvas's space -> screen pixels.
  Vector2 WorldToScreen(Vector2 world) const;

  /// Canvases that draw separately (roots and overriding nested ones), in drawing order.
  static std::vector<Canvas*> SortedCanvases();
  /// Lays out every active canvas now: layout groups and fitters, then Transforms.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class RectTransform;
  void DriveRootRect() const;

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  bool _raycasts = true;
  bool _raycastsSet = false;
  Vector2 _referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};
  float _match = 0.5f;
  Handle<Camera> _worldCamera;
  // The Transform as it was before the overlay took it over.
  mutable bool _driven = false;
  mutable Vector2 _undrivenPosition, _undrivenScale{1, 1};
};

}  // namespace Engine
