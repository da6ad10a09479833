#pragma once
// Turns the cannon's barrel toward the aim, easing after all per-frame updates so it
// follows this frame's aim, and back to its rest angle when the cannon is reloaded
// or emptied. Angles are degrees about z and are not wrapped.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class GameObject;
}

namespace Project::Combat {

struct CannonRotatorSettings {
  Engine::Handle<Engine::GameObject> BarrelPivot;  ///< Turned about its z axis; nothing turns when unset.
  float AngleOffset = 0;      ///< Added to the computed angle (the art's orientation).
  float RestAngle = 45;
  float RotationSpeed = 20;   ///< Easing rate per second, 5 to 40.
  bool FlipX = false;         ///< For a cannon facing left: mirrors the velocity's x.
  float MinAngle = -10;       ///< With MaxAngle: both 0 disables the clamp.
  float MaxAngle = 80;
};

class CannonRotator : public Engine::Component {
 public:
  explicit CannonRotator(const CannonRotatorSettings& settings = {});

  /// Aims at the direction of v; velocities shorter than 0.1 keep the last target.
  void UpdateAimDirection(Engine::Vector2 launchVelocity);
  /// The barrel eases back to its rest angle.
  void ReturnToRest();

  float CurrentAngle() const { return _currentAngle; }
  float TargetAngle() const { return _targetAngle; }
  bool IsAiming() const { return _isAiming; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void ApplyAngle();

  Engine::Handle<Engine::GameObject> _barrelPivot;
  float _angleOffset;
  float _restAngle;
  float _rotationSpeed;
  bool _flipX;
  float _minAngle;
  float _maxAngle;

  float _targetAngle;
  float _currentAngle;
  bool _isAiming = false;
};

}  // namespace Project::Combat
