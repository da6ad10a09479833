#include "game/gameplay/zoom_button_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/combat/aim_camera_zoom.h"
#include "game/combat/cannon_controller.h"

namespace Project::Gameplay {

ZoomButtonController::ZoomButtonController(const ZoomButtonSettings& settings) { SetSettings(settings); }

void ZoomButtonController::SetSettings(const ZoomButtonSettings& settings) {
  Unsubscribe();
  _cannonController = settings.CannonController;
  _aimCameraZoom = settings.AimCameraZoom;
  if (IsActiveAndEnabled()) Subscribe();
}

void ZoomButtonController::Awake() {
  _canvasGroup = GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
  SetShown(false);
}

void ZoomButtonController::OnEnable() { Subscribe(); }

void ZoomButtonController::OnDisable() {
  Unsubscribe();
  ReleaseHold();
}

void ZoomButtonController::Subscribe() {
  Unsubscribe();
  Combat::CannonController* cannon = _cannonController.Get();
  if (!cannon) return;
  cannon->OnStateChanged().Add([this](Combat::CannonState state) { HandleCannonState(state); }, this);
  _subscribedTo = cannon;
  // Follow the cannon from now on, starting with where it is.
  HandleCannonState(cannon->CurrentState());
}

void ZoomButtonController::Unsubscribe() {
  if (Combat::CannonController* cannon = _subscribedTo.Get()) cannon->OnStateChanged().RemoveAllOwner(this);
  _subscribedTo.Reset();
}

void ZoomButtonController::HandleCannonState(Combat::CannonState state) {
  bool show = state == Combat::CannonState::Loaded || state == Combat::CannonState::Aiming;
  if (!show) ReleaseHold();
  SetShown(show);
}

void ZoomButtonController::OnPointerDown(Engine::PointerEventData&) {
  Combat::AimCameraZoom* zoom = _aimCameraZoom.Get();
  if (!zoom) return;
  _isHeld = true;
  zoom->SetZoomButtonHeld(true);
}

void ZoomButtonController::OnPointerUp(Engine::PointerEventData&) { ReleaseHold(); }

void ZoomButtonController::ReleaseHold() {
  if (!_isHeld) return;
  _isHeld = false;
  if (Combat::AimCameraZoom* zoom = _aimCameraZoom.Get()) zoom->SetZoomButtonHeld(false);
}

void ZoomButtonController::SetShown(bool shown) {
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetShown(shown);
}

bool ZoomButtonController::IsShown() const {
  const Engine::CanvasGroup* group = _canvasGroup.Get();
  return group && group->IsShown();
}

}  // namespace Project::Gameplay
