/*
 * Shuttles an object between the position it has at Start and a point a set distance away along
 * one axis, resting at each end.
 */
#include "game/combat/gate_movement.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Project::Combat {

GateMovement::GateMovement(GateMovementSettings settings) : _s(settings) {
  _s._moveDistance = std::max(MIN_DISTANCE, _s._moveDistance);
  _s._moveSpeed = std::max(MIN_SPEED, _s._moveSpeed);
  _s._restTime = std::max(0.f, _s._restTime);
}

void GateMovement::Start() {
  _startPosition = GetTransform().Position();
  Engine::Vector2 direction = _s._moveAxis == GateMoveAxis::Vertical ? Engine::Vector2{0, 1} : Engine::Vector2{1, 0};
  if (_s._startNegative) direction = direction * -1.f;
  _endPosition = _startPosition + direction * _s._moveDistance;
}

void GateMovement::Update() {
  if (!_s._isMoving) return;
  const float dt = Engine::Time::DeltaTime();
  if (_isResting) {
    _restTimer -= dt;
    // The frame that ends a rest moves nothing; travel resumes on the next update.
    if (_restTimer <= 0) _isResting = false;
    return;
  }
  const Engine::Vector2 target = _movingToEnd ? _endPosition : _startPosition;
  const Engine::Vector2 here = GetTransform().Position();
  const Engine::Vector2 toTarget = target - here;
  const float step = _s._moveSpeed * dt;
  const float distance = toTarget.Magnitude();
  // At speed 2 and dt 0.1 the step is 0.2: from 0.5 away it covers 0.2 / 0.5 = 40% of the way,
  // from 0.15 away it lands on the target. A distance of 0 takes the first branch too, so it is
  // never divided by.
  GetTransform().SetPosition(distance <= step ? target : here + toTarget * (step / distance));
  if ((target - GetTransform().Position()).Magnitude() > ARRIVAL_TOLERANCE) return;
  GetTransform().SetPosition(target);
  _movingToEnd = !_movingToEnd;
  if (_s._restTime > 0) {
    _isResting = true;
    _restTimer = _s._restTime;
  }
}

}  // namespace Project::Combat
