/*
 * Drives the camera through two targets, a zoom and a position, which touches, the wheel and the
 * public setters change. LateUpdate reads the input, pulls an overshot zoom back, then eases the
 * camera part of the way to both targets. Awake must have found a camera first, since without one
 * LateUpdate does nothing and the setters only store targets. The input-consumed flag is shared by
 * all controllers, while the gesture state belongs to each one.
 */
#include "game/gameplay/camera_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace Project::Gameplay {

namespace {
constexpr float DEFAULT_PAN_SMOOTH_SPEED = 20;
constexpr float MIN_PINCH_DISTANCE = 0.01f;
// Easing only ever nears its goal, so the rest of the way is jumped once it is this small.
constexpr float SNAP_EPSILON = 0.01f;

// Share of the remaining distance to cover this frame. Speed 10 at 0.02 s gives 0.2; a slow frame
// of 0.2 s would give 2 and is held at 1, which lands on the target instead of shooting past it.
float Fraction(float speed) { return Engine::Mathf::Clamp01(speed * Engine::Time::DeltaTime()); }

bool IsEnd(Engine::TouchPhase phase) {
  return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

// The flag outlives scenes; a fresh world (a test, a restart) starts with it clear.
void ClearFlagOnWorldReset() {
  // A function-local static is initialized once, so the handler is added a single time however
  // many controllers are built.
  static const bool installed = [] {
    Engine::World::OnReset().Add([] { CameraController::SetInputConsumed(false); });
    return true;
  }();
  (void)installed;
}
}  // namespace

CameraController::CameraController(const CameraControllerSettings& s)
    : _minZoom(s.MinZoom),
      _maxZoom(s.MaxZoom),
      _zoomOvershoot(s.ZoomOvershoot),
      _overshootSnapSpeed(s.OvershootSnapSpeed),
      _pinchZoomSpeed(s.PinchZoomSpeed),
      _scrollZoomSpeed(s.ScrollZoomSpeed),
      _zoomSmoothSpeed(s.ZoomSmoothSpeed),
      _panEnabled(s.PanEnabled),
      _panSmoothSpeed(s.PanSmoothSpeed),
      _panBounds(s.PanBounds) {
  ClearFlagOnWorldReset();
}

void CameraController::Awake() {
  Engine::Camera* cam = GetComponent<Engine::Camera>();
  if (!cam) cam = Engine::Camera::Main();
  _camera = cam;
  if (_panSmoothSpeed <= 0) _panSmoothSpeed = DEFAULT_PAN_SMOOTH_SPEED;
  // Both targets start from where the camera already is, so the first LateUpdate does not drag it
  // elsewhere.
  if (cam) {
    _targetZoom = cam->OrthographicSize();
    const Engine::Transform& t = cam->GetTransform();
    _targetPosition = Engine::Vector3(t.Position(), t.Z());
  } else {
    const Engine::Transform& t = GetTransform();
    _targetPosition = Engine::Vector3(t.Position(), t.Z());
  }
}

// The targets survive a disable. When enabled again, the camera eases from wherever it was left to
// the last targets, so code that moved it meanwhile should set them too.
void CameraController::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  if (!enabled) {
    _isPanning = false;
    _touchBlockedThisGesture = false;
  }
}

float CameraController::CurrentZoom() const {
  Engine::Camera* cam = _camera.Get();
  return cam ? cam->OrthographicSize() : 0.f;
}

void CameraController::SetZoomImmediate(float size) {
  _targetZoom = Engine::Mathf::Clamp(size, _minZoom, _maxZoom);
  // Target and camera change together; with the camera alone changed, the next LateUpdate would
  // ease it back to the old target.
  if (Engine::Camera* cam = _camera.Get()) cam->SetOrthographicSize(_targetZoom);
}

void CameraController::SetPositionImmediate(float x, float y) {
  Engine::Camera* cam = _camera.Get();
  float z = cam ? cam->GetTransform().Z() : _targetPosition.z;
  _targetPosition = ClampPosition({x, y, z});
  if (cam) {
    cam->GetTransform().SetPosition(_targetPosition.XY());
    cam->GetTransform().SetZ(_targetPosition.z);
  }
}

void CameraController::SetTargetZoom(float size) { _targetZoom = Engine::Mathf::Clamp(size, _minZoom, _maxZoom); }

// LateUpdate still draws a target above _maxZoom back when no pinch is running. One below _minZoom
// stays until a pinch, the wheel or a clamped setter replaces it.
void CameraController::SetTargetZoomUnclamped(float size) { _targetZoom = size; }

void CameraController::SetTargetPosition(float x, float y) {
  Engine::Camera* cam = _camera.Get();
  float z = cam ? cam->GetTransform().Z() : _targetPosition.z;
  _targetPosition = ClampPosition({x, y, z});
}

void CameraController::LateUpdate() {
  if (!_isEnabled) return;
  Engine::Camera* cam = _camera.Get();
  if (!cam) return;

  // Input comes first, so a finger's move already counts in this frame's easing, and _isZooming is
  // up to date for the test below.
  HandleTouchInput();

  // Past the widest view the zoom springs back once the fingers let go.
  if (!_isZooming && _targetZoom > _maxZoom) {
    // With a limit of 10, a target of 12 and speed 8, a 0.02 s frame covers 0.16 of the excess of
    // 2 and leaves 11.68.
    _targetZoom += (_maxZoom - _targetZoom) * Fraction(_overshootSnapSpeed);
    if (_targetZoom - _maxZoom < SNAP_EPSILON) _targetZoom = _maxZoom;
  }

  float size = cam->OrthographicSize();
  cam->SetOrthographicSize(size + (_targetZoom - size) * Fraction(_zoomSmoothSpeed));

  Engine::Transform& t = cam->GetTransform();
  float k = Fraction(_panSmoothSpeed);
  Engine::Vector2 p = t.Position();
  t.SetPosition(p + (_targetPosition.XY() - p) * k);
  t.SetZ(t.Z() + (_targetPosition.z - t.Z()) * k);
}

// Exactly two fingers pinch and one pans. Three or more end the zoom but leave the pan state as it
// was, and the wheel is read only when no finger is down.
void CameraController::HandleTouchInput() {
  int count = Engine::Input::TouchCount();
  if (count == 2) {
    HandlePinch(Engine::Input::GetTouch(0), Engine::Input::GetTouch(1));
    return;
  }
  _isZooming = false;
  if (count == 0) {
    // HandlePan returns early for a blocked touch, before looking at its end phase, so the block
    // is lifted here.
    _touchBlockedThisGesture = false;
    HandleScroll();
  } else if (count == 1 && _panEnabled) {
    HandlePan(Engine::Input::GetTouch(0));
  }
}

void CameraController::HandlePinch(const Engine::Touch& a, const Engine::Touch& b) {
  // The over-UI answer comes from the event system; without one nothing is over UI.
  bool blocked = Engine::Input::IsPointerOverUI(a.FingerId) || Engine::Input::IsPointerOverUI(b.FingerId) ||
                 _inputConsumed;
  // When one finger lifts after a pinch, the other cannot go on panning from an outdated anchor; a
  // pan needs a newly begun touch.
  _isPanning = false;
  if (blocked) {
    _isZooming = false;
    return;
  }
  _isZooming = true;
  _touchBlockedThisGesture = false;
  float distance = Engine::Vector2::Distance(a.Position, b.Position);
  // On the frame a finger lands, the stored distance may belong to an earlier pinch, so it is only
  // replaced and the zoom does not jump.
  bool bothHeld = a.Phase != Engine::TouchPhase::Began && b.Phase != Engine::TouchPhase::Began;
  // Spreading from 200 to 220 pixels at 0.05 per pixel adds (200 - 220) * 0.05 = -1, taking a
  // target of 5 to 4.
  if (bothHeld && distance > MIN_PINCH_DISTANCE && _prevPinchDistance > MIN_PINCH_DISTANCE) {
    // Fingers moving apart shrink the size (zoom in); the widest view may overshoot a little.
    _targetZoom = Engine::Mathf::Clamp(_targetZoom + (_prevPinchDistance - distance) * _pinchZoomSpeed, _minZoom,
                                       _maxZoom + _zoomOvershoot);
  }
  _prevPinchDistance = distance;
}

void CameraController::HandlePan(const Engine::Touch& touch) {
  if (touch.Phase == Engine::TouchPhase::Began) {
    bool blocked = Engine::Input::IsPointerOverUI(touch.FingerId) || _inputConsumed;
    if (blocked) {
      // A gesture that starts on a button stays ignored until its finger lifts.
      _touchBlockedThisGesture = true;
      _isPanning = false;
      return;
    }
    _touchBlockedThisGesture = false;
    _isPanning = true;
    _panStartWorld = ScreenToWorld(touch.Position);
    return;
  }
  // Input claimed in mid-drag ends the pan for good: releasing the flag does not resume it,
  // because _isPanning is set only when a touch begins.
  if (_touchBlockedThisGesture || _inputConsumed) {
    _isPanning = false;
    return;
  }
  if (touch.Phase == Engine::TouchPhase::Moved && _isPanning) {
    Engine::Vector2 world = ScreenToWorld(touch.Position);
    // The camera moves against the finger so the field goes with it: from an anchor at x = 3 to a
    // finger at x = 2, the target shifts by +1.
    Engine::Vector3 moved = _targetPosition + Engine::Vector3(_panStartWorld - world, 0);
    _targetPosition = ClampPosition(moved);
    // Anchored anew after each move; with the old anchor kept, the next move would count this
    // shift again.
    _panStartWorld = ScreenToWorld(touch.Position);
  } else if (IsEnd(touch.Phase)) {
    _isPanning = false;
    _touchBlockedThisGesture = false;
  }
}

// Two notches at 0.5 each take a target of 5 to 4. Unlike a pinch, the wheel stops at _maxZoom
// with no overshoot.
void CameraController::HandleScroll() {
  float notches = Engine::Input::MouseScrollDelta().y;
  if (notches == 0 || _inputConsumed || Engine::Input::IsPointerOverUI(Engine::Input::MOUSE_POINTER_ID)) return;
  // Wheel away from the user zooms in, like spreading the fingers.
  _targetZoom = Engine::Mathf::Clamp(_targetZoom - notches * _scrollZoomSpeed, _minZoom, _maxZoom);
}

Engine::Vector2 CameraController::ScreenToWorld(Engine::Vector2 screen) const {
  Engine::Camera* cam = _camera.Get();
  if (!cam) return screen;
  // Onto the z = 0 plane the battlefield lies in.
  return cam->ScreenToWorldPoint(Engine::Vector3(screen, -cam->GetTransform().Z())).XY();
}

// Limits the camera's centre, not the edges of its view, so the view can reach beyond the bounds.
// Only a rectangle with both sides near zero turns the limit off; with one side zero, that axis is
// pinned to a single value.
Engine::Vector3 CameraController::ClampPosition(Engine::Vector3 position) const {
  if (_panBounds.Size().SqrMagnitude() < 1e-10f) return position;
  position.x = Engine::Mathf::Clamp(position.x, _panBounds.x, _panBounds.x + _panBounds.width);
  position.y = Engine::Mathf::Clamp(position.y, _panBounds.y, _panBounds.y + _panBounds.height);
  return position;
}

}  // namespace Project::Gameplay
