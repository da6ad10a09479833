#include "game/combat/aim_camera_zoom.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_config.h"
#include "game/gameplay/camera_controller.h"

namespace Project::Combat {

AimCameraZoom::AimCameraZoom(const AimCameraZoomSettings& settings) { SetSettings(settings); }

void AimCameraZoom::SetSettings(const AimCameraZoomSettings& settings) {
  Unsubscribe();
  _aimController = settings.AimController;
  _cameraController = settings.CameraController;
  _config = settings.Config;
  _zoomButtonZoomOut = settings.ZoomButtonZoomOut;
  _zoomButtonPanOffset = settings.ZoomButtonPanOffset;
  if (IsActiveAndEnabled()) Subscribe();
}

void AimCameraZoom::OnEnable() { Subscribe(); }

void AimCameraZoom::OnDisable() { Unsubscribe(); }

void AimCameraZoom::Subscribe() {
  Unsubscribe();
  CannonAimController* aim = _aimController.Get();
  if (!aim) return;
  aim->OnAimStarted().Add([this] { HandleAimStarted(); }, this);
  aim->OnAimEnded().Add([this] { HandleAimEnded(); }, this);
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
  if (_isZoomButtonHeld) return;
  if (Gameplay::CameraController* cc = _cameraController.Get()) cc->SetTargetZoom(_baseZoom);
}

void AimCameraZoom::SetZoomButtonHeld(bool held) {
  Gameplay::CameraController* cc = _cameraController.Get();
  if (held) {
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
  const CannonConfig& config = Config();
  // Pulling forward widens the view toward the target; pulling back tightens it.
  float size = _baseZoom + s * (s >= 0 ? config.AimZoomOutAmount() : config.AimZoomInAmount());
  cc->SetTargetZoom(size);
}

const CannonConfig& AimCameraZoom::Config() const { return _config ? *_config : CannonConfig::Fallback(); }

}  // namespace Project::Combat
