#pragma once
// The battle camera's free control: one finger drags the battlefield, two fingers
// pinch to zoom (the mouse wheel too, on desktop), with smoothing, a rubber band past
// the widest zoom and optional world bounds. The match camera switches it off during
// cinematics; aiming claims the touch input for a whole drag through the class-wide
// input-consumed flag. "Zoom" is the camera's orthographic size (half-height).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class Camera;
struct Touch;
}  // namespace Engine

namespace Project::Gameplay {

struct CameraControllerSettings {
  float MinZoom = 2;              ///< Minimum orthographic size (most zoomed in).
  float MaxZoom = 10;             ///< Maximum orthographic size (most zoomed out).
  float ZoomOvershoot = 2;        ///< Extra overshoot allowed past max zoom (rubber band feel).
  float OvershootSnapSpeed = 8;   ///< How fast the zoom snaps back from overshoot when input is released.
  float PinchZoomSpeed = 0.05f;   ///< Size change per pixel of pinch. Higher = more sensitive.
  float ScrollZoomSpeed = 0.5f;   ///< Size change per wheel notch (desktop).
  float ZoomSmoothSpeed = 10;     ///< Smoothing speed for zoom interpolation, per second.
  bool PanEnabled = true;         ///< Enable or disable panning.
  float PanSmoothSpeed = 20;      ///< Smoothing speed for the position; 0 or less is taken as 20.
  Engine::Rect PanBounds;         ///< Clamp camera position within these world bounds; all zero disables it.
};

class CameraController : public Engine::Component {
 public:
  explicit CameraController(const CameraControllerSettings& settings = {});

  /// When disabled, panning stops and the gesture block is cleared; the camera holds still.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _isEnabled; }
  /// Class-wide: while true, touches neither pan nor zoom (aiming holds it for a drag).
  static void SetInputConsumed(bool consumed) { _inputConsumed = consumed; }
  static bool IsInputConsumed() { return _inputConsumed; }

  /// Clamped to [MinZoom, MaxZoom], made the target and applied at once.
  void SetZoomImmediate(float size);
  /// The target becomes (x, y, current z) within the bounds and the camera jumps there.
  void SetPositionImmediate(float x, float y);
  /// The camera eases to this size, clamped to [MinZoom, MaxZoom].
  void SetTargetZoom(float size);
  /// The camera eases to this size, whatever the limits.
  void SetTargetZoomUnclamped(float size);
  /// The camera eases to (x, y, current z), clamped to the bounds.
  void SetTargetPosition(float x, float y);

  /// The camera it drives: its own object's, else the main camera at creation; may be null.
  Engine::Camera* Camera() const { return _camera.Get(); }
  /// The camera's present size (0 without a camera).
  float CurrentZoom() const;
  float TargetZoom() const { return _targetZoom; }
  Engine::Vector3 TargetPosition() const { return _targetPosition; }
  float MinZoom() const { return _minZoom; }
  float MaxZoom() const { return _maxZoom; }
  float ZoomOvershoot() const { return _zoomOvershoot; }
  bool IsPanning() const { return _isPanning; }
  bool IsZooming() const { return _isZooming; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void HandleTouchInput();
  void HandlePinch(const Engine::Touch& a, const Engine::Touch& b);
  void HandlePan(const Engine::Touch& touch);
  void HandleScroll();
  Engine::Vector2 ScreenToWorld(Engine::Vector2 screen) const;
  Engine::Vector3 ClampPosition(Engine::Vector3 position) const;

  float _minZoom;
  float _maxZoom;
  float _zoomOvershoot;
  float _overshootSnapSpeed;
  float _pinchZoomSpeed;
  float _scrollZoomSpeed;
  float _zoomSmoothSpeed;
  bool _panEnabled;
  float _panSmoothSpeed;
  Engine::Rect _panBounds;

  Engine::Handle<Engine::Camera> _camera;
  float _targetZoom = 5;
  Engine::Vector3 _targetPosition;
  bool _isPanning = false;
  Engine::Vector2 _panStartWorld;
  float _prevPinchDistance = 0;
  bool _isEnabled = true;
  bool _isZooming = false;
  bool _touchBlockedThisGesture = false;

  static inline bool _inputConsumed = false;
};

}  // namespace Project::Gameplay
