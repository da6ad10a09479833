#pragma once
// Walking and facing of a unit on the ground: toward the enemy King at the unit's
// speed with a small periodic surge, and the sprite mirrored to face where it goes.
// UnitAI drives it; it has no per-frame update of its own.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/unit_owner.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Project::Combat {

class UnitMovement : public Engine::Component {
 public:
  /// Walk cycles per second of the speed surge.
  static constexpr float WalkCycleFrequency = 3.5f;
  /// Fraction by which the walking speed surges and slows.
  static constexpr float WalkSpeedVariation = 0.08f;

  UnitMovement() = default;
  /// Copies nothing of the run-time state; the copy is initialised when its unit activates.
  UnitMovement(const UnitMovement& other) : Component(other) {}

  /// Takes the speed and side, finds the body and sprite, draws a random walk phase and,
  /// for a walking unit, faces the enemy King.
  void Initialize(float moveSpeed, UnitOwner owner);
  /// One frame of walking toward the enemy King; stops when there is none or it is straight above.
  void Tick();
  /// Sets the stopped flag and zeroes the horizontal velocity (the vertical one stays).
  void Stop();
  /// Mirrors the sprite when (target left of the unit) differs from the default facing.
  void FaceTarget(const Engine::Transform& target);
  /// -1, 0 or +1: the sign of the enemy King's x relative to the unit (0 without a King or within 0.01).
  int GetDirectionToEnemyKing() const;
  /// Mirrors the sprite when the enemy King lies to the unit's left.
  void UpdateFacing();
  /// The default facing is left for Enemy units (stationary units use it).
  void CaptureDefaultFacing();

  float MoveSpeed() const { return _moveSpeed; }
  bool IsStopped() const { return _isStopped; }
  float WalkPhase() const { return _walkTimer; }
  bool DefaultFacesLeft() const { return _defaultFacesLeft; }
  /// Whether the sprite is drawn mirrored (facing -x); offsets painted for +x flip with it.
  bool IsMirrored() const;

 private:
  void SetFlip(bool flip);

  float _moveSpeed = 0;
  UnitOwner _owner = UnitOwner::Player;
  Engine::Handle<Engine::Rigidbody2D> _rb;
  Engine::Handle<Engine::SpriteRenderer> _sprite;
  bool _isStopped = true;
  float _walkTimer = 0;
  bool _defaultFacesLeft = false;
};

}  // namespace Project::Combat
