#pragma once
// Turns a drag on the cannon into a launch velocity. A drag starts on the cannon's
// touch area (aiming from the cannon toward the target) or on the area behind it
// (pulling back like a slingshot); every frame it reports the velocity, and on
// release it asks for a shot when the drag points forward and is long enough, else
// it cancels. While a drag lasts it holds the free camera's input flag so the same
// finger does not pan the camera. A touch that begins over UI never aims.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace Project::Combat {

class CannonConfig;

struct CannonAimControllerSettings {
  Engine::Handle<Engine::Camera> Camera;             ///< The main camera when unset.
  const CannonConfig* Config = nullptr;              ///< Default tuning when unset.
  Engine::Handle<Engine::Collider2D> CannonTouchArea;  ///< A normal drag must start inside it.
  Engine::Handle<Engine::Collider2D> BehindTouchArea;  ///< A drag starting inside it aims in reverse.
};

class CannonAimController : public Engine::Component {
 public:
  explicit CannonAimController(const CannonAimControllerSettings& settings = {});
  void SetSettings(const CannonAimControllerSettings& settings);

  /// Aiming is accepted only while enabled (initially not). Disabling mid-drag ends the drag
  /// at once with OnAimEnded only. Also switches the component, so the two never disagree.
  void SetEnabled(bool enabled);
  bool IsInputEnabled() const { return _isEnabled; }

  bool IsAiming() const { return _isAiming; }
  bool IsReverseAim() const { return _isReverseAim; }
  /// World units per second; zero outside a drag.
  Engine::Vector2 CurrentLaunchVelocity() const { return _currentLaunchVelocity; }
  /// Drag length over the full-power length, in [0, 1].
  float DragNormalized() const { return _currentDragNormalized; }
  /// Horizontal drag over the full-power length, in [-1, 1] (positive forward).
  float SignedDragNormalized() const { return _signedDragNormalized; }
  /// The drag is long enough to shoot but points away from the enemy: let go now, it cancels.
  bool PointsAway() const { return _pointsAway; }
  /// Unit vector of the velocity, or (1, 0) while it is (nearly) zero.
  Engine::Vector2 AimDirection() const;
  /// Finger of the drag; -1 for the mouse or no drag.
  int AimFingerId() const { return _aimFingerId; }

  /// Raised in this order: started; updated every frame of a drag (the release frame too);
  /// fire requested or cancelled on release; ended. A lost finger raises only ended.
  Engine::Event<>& OnAimStarted() { return _onAimStarted; }
  Engine::Event<Engine::Vector2>& OnAimUpdated() { return _onAimUpdated; }
  Engine::Event<Engine::Vector2>& OnFireRequested() { return _onFireRequested; }
  Engine::Event<>& OnAimCancelled() { return _onAimCancelled; }
  Engine::Event<>& OnAimEnded() { return _onAimEnded; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void TryBeginDrag();
  void BeginDrag(Engine::Vector2 world, int fingerId, bool reverse);
  void UpdateDrag();
  void EndDragQuietly();
  void ZeroAim();
  bool PointerToWorld(Engine::Vector2 screen, Engine::Vector2& world) const;
  Engine::Camera* ActiveCamera() const;
  const CannonConfig& Config() const;

  Engine::Handle<Engine::Camera> _camera;
  const CannonConfig* _config = nullptr;
  Engine::Handle<Engine::Collider2D> _cannonTouchArea;
  Engine::Handle<Engine::Collider2D> _behindTouchArea;

  bool _isEnabled = false;
  bool _isAiming = false;
  bool _isReverseAim = false;
  Engine::Vector2 _dragStartWorld;
  Engine::Vector2 _dragCurrentWorld;
  Engine::Vector2 _dragStartScreen;
  float _dragPixelsPerUnit = 0;  ///< The camera's scale when the drag began.
  Engine::Vector2 _currentLaunchVelocity;
  float _currentDragNormalized = 0;
  float _signedDragNormalized = 0;
  bool _pointsAway = false;
  int _aimFingerId = -1;

  Engine::Event<> _onAimStarted;
  Engine::Event<Engine::Vector2> _onAimUpdated;
  Engine::Event<Engine::Vector2> _onFireRequested;
  Engine::Event<> _onAimCancelled;
  Engine::Event<> _onAimEnded;
};

}  // namespace Project::Combat
