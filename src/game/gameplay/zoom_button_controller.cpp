/*
 * Turns the cannon's state and the aim drag into two flags, and from these and the hold decides
 * whether the canvas group is shown. Pointer presses go the other way, to the camera zoom as a
 * held flag. The handles to the objects listened to are kept apart from the configured ones, so
 * new settings can still detach the old listeners.
 */
#include "game/gameplay/zoom_button_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/combat/aim_camera_zoom.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_controller.h"

namespace Project::Gameplay {

ZoomButtonController::ZoomButtonController(const ZoomButtonSettings& settings) { SetSettings(settings); }

void ZoomButtonController::SetSettings(const ZoomButtonSettings& settings) {
  Unsubscribe();
  _cannonController = settings.CannonController;
  _aimCameraZoom = settings.AimCameraZoom;
  _aimController = settings.AimController;
  // While disabled, only the references change; OnEnable subscribes later.
  if (IsActiveAndEnabled()) Subscribe();
}

void ZoomButtonController::Awake() {
  _canvasGroup = GetGameObject().GetOrAddComponent<Engine::CanvasGroup>();
  Refresh();
}

void ZoomButtonController::OnEnable() { Subscribe(); }

void ZoomButtonController::OnDisable() {
  Unsubscribe();
  // Without this, disabling the button in mid-press would leave the zoom told that it is held.
  ReleaseHold();
}

void ZoomButtonController::Subscribe() {
  // SetSettings and OnEnable can both lead here; dropping the earlier listeners first keeps each
  // handler from running twice.
  Unsubscribe();
  if (Combat::CannonAimController* aim = _aimController.Get()) {
    aim->OnAimStarted().Add([this] { HandleAimDrag(true); }, this);
    aim->OnAimEnded().Add([this] { HandleAimDrag(false); }, this);
    _subscribedAim = aim;
    // The events report only changes, so a drag already under way has to be read here.
    _aimDragging = aim->IsAiming();
  }
  Combat::CannonController* cannon = _cannonController.Get();
  if (!cannon) return;
  cannon->OnStateChanged().Add([this](Combat::CannonState state) { HandleCannonState(state); }, this);
  _subscribedTo = cannon;
  // Follow the cannon from now on, starting with where it is.
  HandleCannonState(cannon->CurrentState());
}

void ZoomButtonController::Unsubscribe() {
  if (Combat::CannonController* cannon = _subscribedTo.Get()) cannon->OnStateChanged().RemoveAllOwner(this);
  if (Combat::CannonAimController* aim = _subscribedAim.Get()) {
    aim->OnAimStarted().RemoveAllOwner(this);
    aim->OnAimEnded().RemoveAllOwner(this);
  }
  _subscribedTo.Reset();
  _subscribedAim.Reset();
  _cannonHoldsShot = false;
  _aimDragging = false;
}

void ZoomButtonController::HandleCannonState(Combat::CannonState state) {
  _cannonHoldsShot = state == Combat::CannonState::Loaded || state == Combat::CannonState::Aiming;
  // Loaded to Aiming keeps a running hold, since both count as holding a shot.
  if (!_cannonHoldsShot) ReleaseHold();
  Refresh();
}

void ZoomButtonController::HandleAimDrag(bool dragging) {
  _aimDragging = dragging;
  Refresh();
}

void ZoomButtonController::OnPointerDown(Engine::PointerEventData&) {
  Combat::AimCameraZoom* zoom = _aimCameraZoom.Get();
  // Without a zoom no hold is recorded, so a hold means that a zoom was told of it.
  if (!zoom) return;
  _isHeld = true;
  zoom->SetZoomButtonHeld(true);
}

void ZoomButtonController::OnPointerUp(Engine::PointerEventData&) {
  ReleaseHold();
  // A release during a drag hides the button now: the drag flag is true and the hold is gone.
  Refresh();
}

void ZoomButtonController::ReleaseHold() {
  if (!_isHeld) return;
  _isHeld = false;
  if (Combat::AimCameraZoom* zoom = _aimCameraZoom.Get()) zoom->SetZoomButtonHeld(false);
}

void ZoomButtonController::Refresh() {
  // A finger already holding it during a drag (a second finger aims) keeps it: hiding it
  // under that finger would drop the view the player asked for.
  bool shown = _cannonHoldsShot && (!_aimDragging || _isHeld);
  if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetShown(shown);
}

bool ZoomButtonController::IsShown() const {
  const Engine::CanvasGroup* group = _canvasGroup.Get();
  return group && group->IsShown();
}

}  // namespace Project::Gameplay
