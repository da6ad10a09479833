#pragma once
// The tuning record shared by both cannons, aiming, the trajectory preview, unit
// flight and landing, and the multiplier gates. Loaded from data/cannon.json (type
// "CannonConfig"); the battle scenes use the record named "Default".
#include <memory>

#include "engine/physics/physics_material2d.h"
#include "engine/store/config_database.h"

namespace Project::Combat {

class CannonConfig {
 public:
  /// Name of the record the battle scenes use.
  static constexpr const char* DEFAULT_NAME = "Default";
  /// The loaded "Default" record, or null with an error logged.
  static const CannonConfig* Default();
  /// A record with the built-in values, for components whose config is missing. Lives for the run.
  static const CannonConfig& Fallback();
  /// True when Gravity() equals the physics world's vertical gravity; otherwise logs a warning
  /// (the preview would not match the flight) and returns false.
  bool CheckGravityMatchesPhysics() const;

  float MaxLaunchSpeed() const { return _maxLaunchSpeed; }
  float MaxDragDistance() const { return _maxDragDistance; }
  float MinDragDistance() const { return _minDragDistance; }
  float ForceCurvePower() const { return _forceCurvePower; }
  float LaunchAngleBoost() const { return _launchAngleBoost; }
  int TrajectoryDotCount() const { return _trajectoryDotCount; }
  float TrajectoryTimeStep() const { return _trajectoryTimeStep; }
  float TrajectoryDotRadius() const { return _trajectoryDotRadius; }
  float SpreadAngleDegrees() const { return _spreadAngleDegrees; }
  float SpreadForceVariance() const { return _spreadForceVariance; }
  float SpreadSpawnInterval() const { return _spreadSpawnInterval; }
  /// Seconds over which a unit's fan offset is blended into its velocity in the air.
  float SpreadDuration() const { return _spreadDuration; }
  float Gravity() const { return _gravity; }
  /// Surface of flying units; null means "make one from Bounciness and Friction".
  const std::shared_ptr<Engine::PhysicsMaterial2D>& UnitPhysicsMaterial() const { return _unitPhysicsMaterial; }
  void SetUnitPhysicsMaterial(std::shared_ptr<Engine::PhysicsMaterial2D> m) { _unitPhysicsMaterial = std::move(m); }
  float Bounciness() const { return _bounciness; }
  float Friction() const { return _friction; }
  /// Gravity scale of a flying unit while it moves downward.
  float FallGravityMultiplier() const { return _fallGravityMultiplier; }
  float FlightMass() const { return _flightMass; }
  float FlightDrag() const { return _flightDrag; }
  float AngularDrag() const { return _angularDrag; }
  /// Fraction of linear and angular velocity kept at each ground contact; 1 keeps all.
  float BounceDamping() const { return _bounceDamping; }
  float AimZoomOutAmount() const { return _aimZoomOutAmount; }
  float AimZoomInAmount() const { return _aimZoomInAmount; }
  float ResetDelay() const { return _resetDelay; }
  /// Speed below which a unit touching the ground lands.
  float LandingVelocityThreshold() const { return _landingVelocityThreshold; }
  /// Seconds of flight after which a unit lands whatever its speed.
  float MaxFlightTime() const { return _maxFlightTime; }

 private:
  float _maxLaunchSpeed = 18;
  float _maxDragDistance = 3.5f;
  float _minDragDistance = 0.3f;
  float _forceCurvePower = 1.3f;
  float _launchAngleBoost = 15;
  int _trajectoryDotCount = 30;
  float _trajectoryTimeStep = 0.05f;
  float _trajectoryDotRadius = 0.08f;
  float _spreadAngleDegrees = 15;
  float _spreadForceVariance = 0.1f;
  float _spreadSpawnInterval = 0.05f;
  float _spreadDuration = 0.4f;
  float _gravity = -9.81f;
  std::shared_ptr<Engine::PhysicsMaterial2D> _unitPhysicsMaterial;
  float _bounciness = 0.15f;
  float _friction = 0.7f;
  float _fallGravityMultiplier = 2;
  float _flightMass = 3;
  float _flightDrag = 0.2f;
  float _angularDrag = 3;
  float _bounceDamping = 0.35f;
  float _aimZoomOutAmount = 2;
  float _aimZoomInAmount = 1;
  float _resetDelay = 1.5f;
  float _landingVelocityThreshold = 2.5f;
  float _maxFlightTime = 5;

 public:
  ENGINE_CONFIG_RECORD(CannonConfig, "CannonConfig", ENGINE_OPTIONAL(_maxLaunchSpeed),
                       ENGINE_OPTIONAL(_maxDragDistance), ENGINE_OPTIONAL(_minDragDistance),
                       ENGINE_OPTIONAL(_forceCurvePower), ENGINE_OPTIONAL(_launchAngleBoost),
                       ENGINE_OPTIONAL(_trajectoryDotCount), ENGINE_OPTIONAL(_trajectoryTimeStep),
                       ENGINE_OPTIONAL(_trajectoryDotRadius), ENGINE_OPTIONAL(_spreadAngleDegrees),
                       ENGINE_OPTIONAL(_spreadForceVariance), ENGINE_OPTIONAL(_spreadSpawnInterval),
                       ENGINE_OPTIONAL(_spreadDuration), ENGINE_OPTIONAL(_gravity), ENGINE_OPTIONAL(_bounciness),
                       ENGINE_OPTIONAL(_friction), ENGINE_OPTIONAL(_fallGravityMultiplier),
                       ENGINE_OPTIONAL(_flightMass), ENGINE_OPTIONAL(_flightDrag), ENGINE_OPTIONAL(_angularDrag),
                       ENGINE_OPTIONAL(_bounceDamping), ENGINE_OPTIONAL(_aimZoomOutAmount),
                       ENGINE_OPTIONAL(_aimZoomInAmount), ENGINE_OPTIONAL(_resetDelay),
                       ENGINE_OPTIONAL(_landingVelocityThreshold), ENGINE_OPTIONAL(_maxFlightTime));
};

}  // namespace Project::Combat
