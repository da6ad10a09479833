/*
 * Eases the barrel's local rotation toward a target angle. Aim updates and the return to rest set
 * the target; LateUpdate closes part of the gap and writes the angle to the pivot.
 */
#include "game/combat/cannon_rotator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Project::Combat {

namespace {
constexpr float MIN_AIM_SQR = 0.01f;
}

CannonRotator::CannonRotator(const CannonRotatorSettings& s)
    : _barrelPivot(s.BarrelPivot),
      _angleOffset(s.AngleOffset),
      _restAngle(s.RestAngle),
      _rotationSpeed(s.RotationSpeed),
      _flipX(s.FlipX),
      _minAngle(s.MinAngle),
      _maxAngle(s.MaxAngle),
      _targetAngle(s.RestAngle),
      _currentAngle(s.RestAngle) {}

void CannonRotator::Start() {
  _targetAngle = _restAngle;
  _currentAngle = _restAngle;
  ApplyAngle();
}

void CannonRotator::UpdateAimDirection(Engine::Vector2 v) {
  _isAiming = true;
  if (v.SqrMagnitude() <= MIN_AIM_SQR) return;
  // Mirroring lets a left-facing cannon share the angle limits: (-3, 3) becomes (3, 3), which is
  // 45 degrees before the offset.
  float x = _flipX ? -v.x : v.x;
  float angle = std::atan2(v.y, x) * Engine::Mathf::Rad2Deg + _angleOffset;
  if (_minAngle != 0 || _maxAngle != 0) angle = Engine::Mathf::Clamp(angle, _minAngle, _maxAngle);
  _targetAngle = angle;
}

void CannonRotator::ReturnToRest() {
  _isAiming = false;
  _targetAngle = _restAngle;
}

void CannonRotator::LateUpdate() {
  // The share is capped at 1 to prevent overshoot: at speed 20, a 0.01 s frame closes 20% of the
  // gap and 0.05 s closes it all.
  _currentAngle += (_targetAngle - _currentAngle) * Engine::Mathf::Clamp01(_rotationSpeed * Engine::Time::DeltaTime());
  ApplyAngle();
}

void CannonRotator::ApplyAngle() {
  if (Engine::GameObject* pivot = _barrelPivot.Get()) pivot->GetTransform().SetLocalRotation(_currentAngle);
}

}  // namespace Project::Combat
