/*
 * Follows one pointer from press to release and turns its travel into a launch velocity. Update
 * either looks for a new drag or advances the current one, depending on _isAiming. TryBeginDrag
 * picks the pointer and the aiming mode, and UpdateDrag recomputes the aim each frame and settles
 * the outcome on release. EndDragQuietly is the exit for a lost finger or a disabled component.
 * Both exits give the camera input back, zero the aim and raise OnAimEnded last.
 */
#include "game/combat/cannon_aim_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/combat/cannon_config.h"
#include "game/gameplay/camera_controller.h"

namespace Project::Combat {

namespace {
constexpr int LEFT_BUTTON = 0;
constexpr float MIN_VELOCITY_DRAG = 0.01f;
constexpr float MIN_AIM_DIRECTION_SQR = 0.01f;

bool IsRelease(Engine::TouchPhase phase) {
  return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

bool Contains(const Engine::Handle<Engine::Collider2D>& area, Engine::Vector2 point) {
  // An unset, destroyed or disabled area contains nothing, so no drag can start there.
  const Engine::Collider2D* c = area.Get();
  return c && c->IsActiveAndEnabled() && c->OverlapPoint(point);
}
}  // namespace

CannonAimController::CannonAimController(const CannonAimControllerSettings& settings) { SetSettings(settings); }

void CannonAimController::SetSettings(const CannonAimControllerSettings& settings) {
  _camera = settings.Camera;
  _config = settings.Config;
  _cannonTouchArea = settings.CannonTouchArea;
  _behindTouchArea = settings.BehindTouchArea;
}

void CannonAimController::SetEnabled(bool enabled) {
  // Ends the drag before the component is switched. If OnDisable runs as a result, it finds no
  // drag and OnAimEnded is not raised twice.
  if (!enabled) EndDragQuietly();
  _isEnabled = enabled;
  Engine::Component::SetEnabled(enabled);
}

void CannonAimController::OnDisable() {
  // Switched off from outside (the match flow, a deactivated object): no drag survives it.
  EndDragQuietly();
  _isEnabled = false;
}

Engine::Vector2 CannonAimController::AimDirection() const {
  // The threshold is on the squared length, so speeds up to 0.1 fall back to the right-hand
  // direction instead of normalizing a near-zero vector.
  if (_currentLaunchVelocity.SqrMagnitude() > MIN_AIM_DIRECTION_SQR) return _currentLaunchVelocity.Normalized();
  return Engine::Vector2::Right();
}

void CannonAimController::Update() {
  if (!_isEnabled) return;
  if (_isAiming) UpdateDrag();
  else TryBeginDrag();
}

void CannonAimController::TryBeginDrag() {
  Engine::Vector2 screen;
  int fingerId = Engine::Input::MOUSE_POINTER_ID;
  bool found = false;
  int touches = Engine::Input::TouchCount();
  for (int i = 0; i < touches && !found; ++i) {
    Engine::Touch t = Engine::Input::GetTouch(i);
    // Only a touch that begins this frame can start a drag; a finger already down that slides onto
    // the cannon does not.
    if (t.Phase != Engine::TouchPhase::Began || Engine::Input::IsPointerOverUI(t.FingerId)) continue;
    screen = t.Position;
    fingerId = t.FingerId;
    found = true;
  }
  // The mouse counts only on a device without touches (desktop).
  if (touches == 0 && Engine::Input::GetMouseButtonDown(LEFT_BUTTON)) {
    screen = Engine::Input::MousePosition();
    found = true;
  }
  Engine::Vector2 world;
  if (!found || !PointerToWorld(screen, world)) return;

  // The area behind is tested first, so where the two areas overlap the drag aims in reverse.
  bool behind = Contains(_behindTouchArea, world);
  if (!behind && !Contains(_cannonTouchArea, world)) return;
  _dragStartScreen = screen;
  Engine::Camera* cam = ActiveCamera();
  // Kept for the whole drag: at 50 pixels per unit, a finger travel of 100 pixels counts as 2
  // world units.
  _dragPixelsPerUnit = cam ? cam->PixelsPerUnit() : 1.f;
  BeginDrag(world, fingerId, behind);
}

void CannonAimController::BeginDrag(Engine::Vector2 world, int fingerId, bool reverse) {
  _isAiming = true;
  _isReverseAim = reverse;
  _aimFingerId = fingerId;
  // Each way out of a drag has to reset this flag, or it would stay set with no drag running.
  Gameplay::CameraController::SetInputConsumed(true);
  _dragStartWorld = world;
  _dragCurrentWorld = world;
  ZeroAim();
  _onAimStarted.Raise();
}

void CannonAimController::UpdateDrag() {
  Engine::Vector2 screen;
  bool released = false;
  if (_aimFingerId == Engine::Input::MOUSE_POINTER_ID) {
    screen = Engine::Input::MousePosition();
    released = Engine::Input::GetMouseButtonUp(LEFT_BUTTON);
  } else {
    bool found = false;
    int touches = Engine::Input::TouchCount();
    for (int i = 0; i < touches && !found; ++i) {
      Engine::Touch t = Engine::Input::GetTouch(i);
      // Other fingers are ignored, so a second touch neither moves the aim nor fires.
      if (t.FingerId != _aimFingerId) continue;
      screen = t.Position;
      released = IsRelease(t.Phase);
      found = true;
    }
    if (!found) {
      // The finger vanished without a release: the drag just ends; the cannon keeps its aim.
      EndDragQuietly();
      return;
    }
  }
  Engine::Vector2 world;
  // The finger's travel on the glass, at the scale the drag began with: the camera widening
  // to show the arc (or moving for any reason) never changes the aim under a still finger.
  if (_dragPixelsPerUnit > 0) _dragCurrentWorld = _dragStartWorld + (screen - _dragStartScreen) / _dragPixelsPerUnit;
  else if (PointerToWorld(screen, world)) _dragCurrentWorld = world;

  const CannonConfig& config = Config();
  // Reverse aiming swaps the ends: pulling from x = 0 to x = -2 gives a drag of +2, which counts
  // as forward.
  Engine::Vector2 drag = _isReverseAim ? _dragStartWorld - _dragCurrentWorld : _dragCurrentWorld - _dragStartWorld;
  float length = drag.Magnitude();
  float maxDrag = config.MaxDragDistance();
  // The first value uses the full length, the second only x. With a maximum of 10, a drag of (-3,
  // 4) has length 5 and gives 0.5 and -0.3. A maximum of zero yields 0 for both instead of
  // dividing by it.
  _currentDragNormalized = maxDrag > 0 ? Engine::Mathf::Clamp01(length / maxDrag) : 0.f;
  _signedDragNormalized = maxDrag > 0 ? Engine::Mathf::Clamp(drag.x / maxDrag, -1.f, 1.f) : 0.f;
  // Only a forward drag of at least the minimum length fires.
  const bool fires = drag.x > 0 && length >= config.MinDragDistance();
  // A long enough drag straight up or down has x = 0 and so counts as pointing away too.
  _pointsAway = !fires && length >= config.MinDragDistance();
  // The exponent bends the response: with 2, half the full drag gives a quarter of the speed.
  float power = std::pow(_currentDragNormalized, config.ForceCurvePower());

  Engine::Vector2 velocity;
  if (length > MIN_VELOCITY_DRAG) {
    // Turned counter-clockwise by the boost so that a flat drag still lobs the shot.
    Engine::Vector2 dir = drag / length;
    // With a boost of 30 degrees the flat direction (1, 0) becomes about (0.87, 0.5).
    float a = config.LaunchAngleBoost() * Engine::Mathf::Deg2Rad;
    Engine::Vector2 boosted{dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a)};
    velocity = boosted.Normalized() * (power * config.MaxLaunchSpeed());
  }
  _currentLaunchVelocity = velocity;
  _onAimUpdated.Raise(velocity);
  if (!released) return;

  // The drag state is cleared before the outcome is raised, so listeners already see IsAiming as
  // false. The velocity and drag lengths stay readable until ZeroAim, which runs before
  // OnAimEnded.
  _isAiming = false;
  _isReverseAim = false;
  _aimFingerId = Engine::Input::MOUSE_POINTER_ID;
  Gameplay::CameraController::SetInputConsumed(false);
  if (fires) _onFireRequested.Raise(velocity);
  else _onAimCancelled.Raise();
  ZeroAim();
  _onAimEnded.Raise();
}

void CannonAimController::EndDragQuietly() {
  // Without this check, disabling an idle controller would raise OnAimEnded and clear the camera
  // flag for a drag that never began.
  if (!_isAiming) return;
  _isAiming = false;
  _isReverseAim = false;
  _aimFingerId = Engine::Input::MOUSE_POINTER_ID;
  Gameplay::CameraController::SetInputConsumed(false);
  ZeroAim();
  _onAimEnded.Raise();
}

void CannonAimController::ZeroAim() {
  _currentLaunchVelocity = {};
  _currentDragNormalized = 0;
  _signedDragNormalized = 0;
  _pointsAway = false;
}

bool CannonAimController::PointerToWorld(Engine::Vector2 screen, Engine::Vector2& world) const {
  Engine::Camera* cam = ActiveCamera();
  if (!cam) return false;
  // The negated camera z serves as the depth: a camera at z = -10 passes 10, its distance to the z
  // = 0 plane.
  world = cam->ScreenToWorldPoint(Engine::Vector3(screen, -cam->GetTransform().Z())).XY();
  return true;
}

Engine::Camera* CannonAimController::ActiveCamera() const {
  if (Engine::Camera* cam = _camera.Get()) return cam;
  return Engine::Camera::Main();
}

const CannonConfig& CannonAimController::Config() const { return _config ? *_config : CannonConfig::Fallback(); }

}  // namespace Project::Combat
