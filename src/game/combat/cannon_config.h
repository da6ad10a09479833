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
  ENGINE_CONFIG_RECORD(CannonConfig, "CannonConfig", ENGINE_RANGE(_maxLaunchSpeed, 0.5, 100),
                       ENGINE_RANGE(_maxDragDistance, 0.1, 20), ENGINE_RANGE(_minDragDistance, 0, 20),
                       ENGINE_RANGE(_forceCurvePower, 0.1, 10), ENGINE_RANGE(_launchAngleBoost, 0, 90),
                       ENGINE_RANGE(_trajectoryDotCount, 0, 200), ENGINE_RANGE(_trajectoryTimeStep, 0.001, 1),
                       ENGINE_RANGE(_trajectoryDotRadius, 0, 1), ENGINE_RANGE(_spreadAngleDegrees, 0, 90),
                       ENGINE_RANGE(_spreadForceVariance, 0, 1), ENGINE_RANGE(_spreadSpawnInterval, 0, 5),
                       ENGINE_RANGE(_spreadDuration, 0, 10), ENGINE_RANGE(_gravity, -100, -0.1),
                       ENGINE_RANGE(_bounciness, 0, 1), ENGINE_RANGE(_friction, 0, 5),
                       ENGINE_RANGE(_fallGravityMultiplier, 0, 20), ENGINE_RANGE(_flightMass, 0.01, 1000),
                       ENGINE_RANGE(_flightDrag, 0, 100), ENGINE_RANGE(_angularDrag, 0, 100),
                       ENGINE_RANGE(_bounceDamping, 0, 1), ENGINE_RANGE(_aimZoomOutAmount, 0, 20),
                       ENGINE_RANGE(_aimZoomInAmount, 0, 20), ENGINE_RANGE(_resetDelay, 0, 60),
                       ENGINE_RANGE(_landingVelocityThreshold, 0, 100), ENGINE_RANGE(_maxFlightTime, 0.1, 60));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_maxDragDistance", _maxDragDistance, "_minDragDistance", _minDragDistance);
  }
};

}  // namespace Project::Combat
