#pragma once
// Moves a gate (or any scene object) back and forth along one axis with a rest at each
// end, so that hitting it becomes a matter of timing.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/store/json_record.h"

namespace Project::Combat {

enum class GateMoveAxis : int32_t { Vertical = 0, Horizontal = 1 };
ENGINE_JSON_ENUM(GateMoveAxis, Vertical, Horizontal);

/// Designer values of a mover; data outside the ranges is refused at load, code values are raised to their least.
struct GateMovementSettings {
  bool _isMoving = true;
  GateMoveAxis _moveAxis = GateMoveAxis::Vertical;  ///< Up for Vertical, right for Horizontal.
  bool _startNegative = false;                      ///< Travel down (or left) from the start instead.
  float _moveDistance = 2;                          ///< Between the two end points, at least 0.01.
  float _moveSpeed = 2;                             ///< World units per second, at least 0.01.
  float _restTime = 0.5f;                           ///< Pause at each end point, at least 0.
  ENGINE_JSON_RECORD(GateMovementSettings, (_isMoving), (_moveAxis), (_startNegative),
                     ENGINE_RANGE(_moveDistance, 0.01, 100), ENGINE_RANGE(_moveSpeed, 0.01, 100),
                     ENGINE_RANGE(_restTime, 0, 60));
};

class GateMovement : public Engine::Component {
 public:
  static constexpr float MIN_DISTANCE = 0.01f;
  static constexpr float MIN_SPEED = 0.01f;
  /// Closer than this to an end point counts as arrived.
  static constexpr float ARRIVAL_TOLERANCE = 0.001f;

  explicit GateMovement(GateMovementSettings settings = {});
  GateMovement(const GateMovement& other) : Component(other), _s(other._s) {}

  void SetMoving(bool moving) { _s._isMoving = moving; }
  bool IsMoving() const { return _s._isMoving; }
  bool IsResting() const { return _isResting; }
  bool MovingToEnd() const { return _movingToEnd; }
  Engine::Vector2 StartPosition() const { return _startPosition; }
  Engine::Vector2 EndPosition() const { return _endPosition; }

 protected:
  void Start() override;
  void Update() override;

 private:
  GateMovementSettings _s;
  Engine::Vector2 _startPosition;
  Engine::Vector2 _endPosition;
  bool _movingToEnd = true;
  bool _isResting = false;
  float _restTimer = 0;
};

}  // namespace Project::Combat
