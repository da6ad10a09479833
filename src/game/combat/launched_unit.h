#pragma once
// The flight of a fired unit: a physics body on a ballistic arc that blends in its
// fan offset, falls faster than it rises, loses speed at every ground contact and
// lands when it is slow on the ground, has bounced too often or has flown too long.
// Units in flight never collide with one another. On landing the body stops and
// OnLanded is raised; whoever launched the unit then activates its ground behaviour.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/match/match_collaborators.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Project::Combat {

class CannonConfig;

class LaunchedUnit : public Gameplay::ILaunchedUnit {
 public:
  /// Surface material made when the config names none.
  static constexpr const char* BOUNCE_MATERIAL_NAME = "UnitBounce";
  /// Radius of the circle collider added to an object without collider or sprite.
  static constexpr float DEFAULT_COLLIDER_RADIUS = 0.25f;

  LaunchedUnit() = default;
  /// Copies the ground mask and bounce limit only; a copy is idle until launched.
  LaunchedUnit(const LaunchedUnit& other);

  /// Launches the unit at baseVelocity; spreadOffset is blended in over spreadDuration (at least
  /// 0.01 s). `config` must outlive the flight. maxBounces -1 means unlimited ground contacts.
  void Initialize(Engine::Vector2 baseVelocity, Engine::Vector2 spreadOffset, float spreadDuration,
                  const CannonConfig* config, int groundLayerMask, int maxBounces);
  /// Puts a landed (or grounded) unit back into flight with this velocity, with the last config.
  void ResetForRelaunch(Engine::Vector2 velocity);

  /// True from landing until a relaunch.
  bool HasLanded() const override { return _hasLanded; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsTouchingGround() const { return _isTouchingGround; }
  int BounceCount() const { return _bounceCount; }
  int MaxBounces() const { return _maxBounces; }
  float FlightTimer() const { return _flightTimer; }
  bool SpreadApplied() const { return _spreadApplied; }
  int GroundLayer() const { return _groundLayer; }
  /// Raised once per landing, inside Land.
  Engine::Event<LaunchedUnit&>& OnLanded() { return _onLanded; }

  /// Index of the "Unit" layer once resolved by a launch, else -1.
  static int UnitLayer() { return _unitLayer; }
  /// Colliders of all units now in flight (entries may read null once destroyed).
  static const std::vector<Engine::Handle<Engine::Collider2D>>& ActiveFlightColliders() {
    return _activeFlightColliders;
  }

 protected:
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionExit2D(const Engine::Collision2D& collision) override;
  void OnDestroy() override;

 private:
  bool InFlight() const { return _isInitialized && !_hasLanded; }
  void ResolveUnitLayer();
  void EnsureCollider();
  /// Scream, trail and the flying look, when the unit has them.
  void StartFlightPresentation();
  void ApplySurfaceMaterial();
  void RegisterFlightCollider();
  void UnregisterFlightCollider();
  void Land();

  int _groundLayer = 0;
  Engine::Handle<Engine::Rigidbody2D> _rb;
  Engine::Handle<Engine::Collider2D> _collider;
  const CannonConfig* _config = nullptr;
  bool _hasLanded = false;
  bool _isInitialized = false;
  float _flightTimer = 0;
  bool _isTouchingGround = false;
  int _maxBounces = -1;
  int _bounceCount = 0;
  Engine::Vector2 _spreadOffset;
  float _spreadDuration = 0.01f;
  bool _spreadApplied = false;
  Engine::Event<LaunchedUnit&> _onLanded;

  static inline int _unitLayer = -1;
  static inline std::vector<Engine::Handle<Engine::Collider2D>> _activeFlightColliders;
};

}  // namespace Project::Combat
