/*
 * Chooses the camera's target zoom and position each frame from two inputs: the aim controller's
 * start and end events, and the zoom button. Event handlers and button calls only record state and
 * restore earlier values; LateUpdate does the continuous steering, with the held button taking
 * precedence over aiming. The zoom at aim start is the base for the drag, while the button keeps
 * its own saved zoom and position.
 */
#include "game/combat/aim_camera_zoom.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_config.h"
#include "game/combat/trajectory_renderer.h"
#include "game/gameplay/camera_controller.h"

namespace Project::Combat {

AimCameraZoom::AimCameraZoom(const AimCameraZoomSettings& settings) { SetSettings(settings); }

void AimCameraZoom::SetSettings(const AimCameraZoomSettings& settings) {
  // Drops the listeners on the old controller before the reference to it is replaced.
  Unsubscribe();
  _aimController = settings.AimController;
  _cameraController = settings.CameraController;
  _config = settings.Config;
  _zoomButtonZoomOut = settings.ZoomButtonZoomOut;
  _zoomButtonPanOffset = settings.ZoomButtonPanOffset;
  _fitArc = settings.FitArc;
  _fitMargin = settings.FitMargin;
  _fitGroundMargin = settings.FitGroundMargin;
  // A disabled component stays unsubscribed here; OnEnable subscribes it later.
  if (IsActiveAndEnabled()) Subscribe();
}

void AimCameraZoom::OnEnable() { Subscribe(); }

void AimCameraZoom::OnDisable() { Unsubscribe(); }

void AimCameraZoom::Subscribe() {
  // Makes repeated calls harmless: OnEnable after SetSettings would otherwise add each listener
  // twice.
  Unsubscribe();
  CannonAimController* aim = _aimController.Get();
  if (!aim) return;
  aim->OnAimStarted().Add([this] { HandleAimStarted(); }, this);
  aim->OnAimEnded().Add([this] { HandleAimEnded(); }, this);
  // Remembered apart from _aimController, so that Unsubscribe reaches the object that really holds
  // the listeners.
  _subscribedTo = aim;
}

void AimCameraZoom::Unsubscribe() {
  if (CannonAimController* aim = _subscribedTo.Get()) {
    aim->OnAimStarted().RemoveAllOwner(this);
    aim->OnAimEnded().RemoveAllOwner(this);
  }
  _subscribedTo.Reset();
}

void AimCameraZoom::HandleAimStarted() {
  Gameplay::CameraController* cc = _cameraController.Get();
  if (cc) _baseZoom = cc->CurrentZoom();
  _isAiming = true;
}

void AimCameraZoom::HandleAimEnded() {
  _isAiming = false;
  // The button's view has precedence, so the zoom is left alone until release.
  if (_isZoomButtonHeld) return;
  if (Gameplay::CameraController* cc = _cameraController.Get()) cc->SetTargetZoom(_baseZoom);
}

void AimCameraZoom::SetZoomButtonHeld(bool held) {
  Gameplay::CameraController* cc = _cameraController.Get();
  if (held) {
    // Only the first press saves the view; a repeated press would save the zoomed-out one as the
    // view to return to.
    if (!_isZoomButtonHeld && cc) {
      _preButtonZoom = cc->CurrentZoom();
      if (Engine::Camera* cam = cc->Camera()) _preButtonPosition = cam->GetTransform().Position();
    }
    _isZoomButtonHeld = true;
    return;
  }
  _isZoomButtonHeld = false;
  if (!cc) return;
  cc->SetTargetPosition(_preButtonPosition.x, _preButtonPosition.y);
  // While aiming, the next LateUpdate sets the zoom from the drag, so the saved one is not needed.
  if (!_isAiming) cc->SetTargetZoom(_preButtonZoom);
}

void AimCameraZoom::LateUpdate() {
  Gameplay::CameraController* cc = _cameraController.Get();
  if (!cc) return;
  if (_isZoomButtonHeld) {
    cc->SetTargetZoomUnclamped(_zoomButtonZoomOut);
    Engine::Vector2 target = _preButtonPosition + _zoomButtonPanOffset;
    cc->SetTargetPosition(target.x, target.y);
    return;
  }
  if (!_isAiming) return;
  CannonAimController* aim = _aimController.Get();
  float s = aim ? aim->SignedDragNormalized() : 0.f;
  // With base zoom 5, out amount 2 and in amount 1, a drag of 0.5 gives 6 and a drag of -0.5 gives
  // 4.5.
  const CannonConfig& config = Config();
  // Pulling forward widens the view toward the target; pulling back tightens it.
  float size = _baseZoom + s * (s >= 0 ? config.AimZoomOutAmount() : config.AimZoomInAmount());
  if (_fitArc) {
    FitArcInView(size);
    return;
  }
  cc->SetTargetZoom(size);
}

void AimCameraZoom::FitArcInView(float size) {
  Gameplay::CameraController* cc = _cameraController.Get();
  TrajectoryRenderer* arc = _fitArc.Get();
  Engine::Camera* cam = cc ? cc->Camera() : nullptr;
  if (!cc || !arc || !cam) return;
  Engine::Vector2 cannon = arc->GetTransform().Position();
  // The box starts at the cannon, one unit tall, so there is something to frame even while no dot
  // is shown.
  float minX = cannon.x, maxX = cannon.x, maxY = cannon.y + 1;
  if (arc->IsVisible()) {
    for (int i = 0; i < arc->DotCount(); ++i) {
      Engine::GameObject* dot = arc->Dot(i);
      if (!dot || !dot->ActiveSelf()) continue;
      Engine::Vector2 p = dot->GetTransform().Position();
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  minX -= _fitMargin;
  maxX += _fitMargin;
  maxY += _fitMargin;
  const float ground = cannon.y - _fitGroundMargin;
  const float aspect = cam->Aspect() > 0 ? cam->Aspect() : 1.f;
  // Zoom is half the view's height, so width is divided by the aspect. A box 12 wide and 8 high at
  // aspect 0.5 needs max(12, 4) = 12.
  float fit = std::max((maxX - minX) * 0.5f / aspect, (maxY - ground) * 0.5f);
  // The drag's size is a lower bound, but the controller's limits come last, so a very long arc
  // may still not fit.
  float zoom = Engine::Mathf::Clamp(std::max(size, fit), cc->MinZoom(), cc->MaxZoom());
  // The ground stays at the bottom of the view; the arc's middle is the view's middle.
  cc->SetTargetZoom(zoom);
  // The centre sits one half-height above the ground line, which puts that line on the bottom edge
  // at whatever zoom was chosen.
  cc->SetTargetPosition((minX + maxX) * 0.5f, ground + zoom);
}

const CannonConfig& AimCameraZoom::Config() const { return _config ? *_config : CannonConfig::Fallback(); }

}  // namespace Project::Combat
