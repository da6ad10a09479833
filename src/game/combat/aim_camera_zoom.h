#pragma once
// Steers the free camera while the player aims: out as the drag pulls forward, in as
// it pulls back, and back to the starting size when the drag ends. While the zoom
// button is held it shows the enemy side instead: a wide, fixed size and the camera
// shifted toward the enemy, restored on release. Targets are set after all per-frame
// updates; the camera controller eases toward them.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Project::Gameplay {
class CameraController;
}

namespace Project::Combat {

class CannonAimController;
class CannonConfig;
class TrajectoryRenderer;

struct AimCameraZoomSettings {
  Engine::Handle<CannonAimController> AimController;
  Engine::Handle<Gameplay::CameraController> CameraController;  ///< Nothing zooms without it.
  const CannonConfig* Config = nullptr;                          ///< Default tuning when unset.
  float ZoomButtonZoomOut = 8;                                   ///< Camera size while the button is held.
  Engine::Vector2 ZoomButtonPanOffset{3, 0};                     ///< Added to the camera position while held.
  /// When set, the view while aiming also widens and moves to keep the cannon and every shown
  /// dot of this arc on screen, with the ground at the bottom (a portrait screen is narrow).
  Engine::Handle<TrajectoryRenderer> FitArc{};
  float FitMargin = 1;          ///< World units kept clear around the cannon and the arc.
  float FitGroundMargin = 1.5f; ///< World units of ground shown under the battlefield's surface.
};

class AimCameraZoom : public Engine::Component {
 public:
  explicit AimCameraZoom(const AimCameraZoomSettings& settings = {});
  /// Replaces the references and values; listening follows the new aim controller.
  void SetSettings(const AimCameraZoomSettings& settings);

  /// Called by the zoom button on press (true) and release (false).
  void SetZoomButtonHeld(bool held);
  bool IsZoomButtonHeld() const { return _isZoomButtonHeld; }
  bool IsAiming() const { return _isAiming; }
  float BaseZoom() const { return _baseZoom; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void HandleAimStarted();
  void HandleAimEnded();
  /// Keeps the cannon and the shown arc in view, at no less than `size`.
  void FitArcInView(float size);
  const CannonConfig& Config() const;

  Engine::Handle<CannonAimController> _aimController;
  Engine::Handle<Gameplay::CameraController> _cameraController;
  const CannonConfig* _config = nullptr;
  float _zoomButtonZoomOut = 8;
  Engine::Vector2 _zoomButtonPanOffset;
  Engine::Handle<TrajectoryRenderer> _fitArc;
  float _fitMargin = 1;
  float _fitGroundMargin = 1.5f;

  Engine::Handle<CannonAimController> _subscribedTo;
  float _baseZoom = 0;
  float _preButtonZoom = 0;
  Engine::Vector2 _preButtonPosition;
  bool _isAiming = false;
  bool _isZoomButtonHeld = false;
};

}  // namespace Project::Combat
