#pragma once
// A hold button that pulls the camera out to show the enemy side while it is held.
// It is visible and takes input only while the player's cannon is loaded or aiming;
// when the cannon fires or empties, a running hold is released and the button hides.
// While a finger drags on the cannon it steps aside too: the aim view spreads the arc
// over the whole screen and its far end, where the shot lands, would run under it.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"
#include "game/core/cannon_state.h"

namespace Engine {
class CanvasGroup;
}

namespace Project::Combat {
class AimCameraZoom;
class CannonAimController;
class CannonController;
}  // namespace Project::Combat

namespace Project::Gameplay {

struct ZoomButtonSettings {
  Engine::Handle<Combat::CannonController> CannonController;  ///< The player's cannon.
  Engine::Handle<Combat::AimCameraZoom> AimCameraZoom;        ///< Presses do nothing without it.
  /// The player's aim drag; while it lasts the button is hidden, unless it is being held.
  Engine::Handle<Combat::CannonAimController> AimController;
};

class ZoomButtonController : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
 public:
  explicit ZoomButtonController(const ZoomButtonSettings& settings = {});
  /// Replaces the references; listening follows the new cannon.
  void SetSettings(const ZoomButtonSettings& settings);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

  bool IsHeld() const { return _isHeld; }
  /// Shown: opaque, takes input and is interactable.
  bool IsShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void HandleCannonState(Combat::CannonState state);
  void HandleAimDrag(bool dragging);
  void ReleaseHold();
  /// Shown while the cannon holds a shot, except under an aim drag that did not start on it.
  void Refresh();

  Engine::Handle<Combat::CannonController> _cannonController;
  Engine::Handle<Combat::AimCameraZoom> _aimCameraZoom;
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;
  Engine::Handle<Combat::CannonAimController> _aimController;
  Engine::Handle<Combat::CannonController> _subscribedTo;
  Engine::Handle<Combat::CannonAimController> _subscribedAim;
  bool _cannonHoldsShot = false;
  bool _aimDragging = false;
  bool _isHeld = false;
};

}  // namespace Project::Gameplay
