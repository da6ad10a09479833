/*
 * Walks a unit along x toward the enemy King and mirrors its sprite to suit. Initialize has to run
 * first, as it supplies the speed, the side and the handles that the other methods use. Each Tick
 * asks for the King's direction afresh, then either stops or sets this frame's speed through the
 * body, the unit or the bare transform, whichever it finds first.
 */
#include "game/combat/unit_movement.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/unit_ai.h"
#include "game/match/king_target.h"

namespace Project::Combat {

namespace {
constexpr float TWO_PI = 2.f * Engine::Mathf::PI;
// Closer than this in x the King counts as straight ahead and the unit stands.
constexpr float DIRECTION_DEAD_ZONE = 0.01f;
}  // namespace

void UnitMovement::Initialize(float moveSpeed, UnitOwner owner) {
  _moveSpeed = moveSpeed;
  _owner = owner;
  _rb = GetGameObject().GetComponent<Engine::Rigidbody2D>();
  _sprite = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
  _isStopped = true;
  // A random phase keeps units that start together from surging in step.
  _walkTimer = Engine::Random::Range(0.f, TWO_PI);
  if (_walkTimer >= TWO_PI) _walkTimer = 0;  // the closed range may give 2 pi itself
  if (_moveSpeed > 0) UpdateFacing();
}

int UnitMovement::GetDirectionToEnemyKing() const {
  KingTarget* king = KingTarget::GetEnemyKingFor(_owner);
  if (!king) return 0;
  float dx = king->GetTransform().Position().x - GetTransform().Position().x;
  // The dead zone also keeps a unit under the King from flipping left and right as it oversteps
  // him.
  if (std::fabs(dx) < DIRECTION_DEAD_ZONE) return 0;
  return dx > 0 ? 1 : -1;
}

void UnitMovement::Tick() {
  int direction = GetDirectionToEnemyKing();
  if (direction == 0) {
    // Without this a body would keep the velocity of its last walking frame and slide on.
    Stop();
    return;
  }
  _isStopped = false;
  float dt = Engine::Time::DeltaTime();
  _walkTimer += TWO_PI * WalkCycleFrequency * dt;
  // Keep the phase small so that its sine stays precise over a long match.
  if (_walkTimer >= TWO_PI) _walkTimer = std::fmod(_walkTimer, TWO_PI);
  // The sine averages out over a cycle, so the mean speed stays _moveSpeed: at speed 2 the unit
  // varies between 1.84 and 2.16.
  float speed = static_cast<float>(direction) * _moveSpeed * (1.f + WalkSpeedVariation * std::sin(_walkTimer));
  if (Engine::Rigidbody2D* rb = _rb.Get()) {
    Engine::Vector2 v = rb->Velocity();
    // Only x is replaced, so falling or rising carries on. The body does the moving from this
    // velocity, which is why the branches that add speed * dt are skipped.
    rb->SetVelocity({speed, v.y});
  } else if (UnitAI* unit = GetGameObject().GetComponent<UnitAI>()) {
    unit->MoveBy(speed * dt);
  } else {
    Engine::Vector2 p = GetTransform().Position();
    GetTransform().SetPosition({p.x + speed * dt, p.y});
  }
  SetFlip(direction < 0);
}

void UnitMovement::Stop() {
  _isStopped = true;
  if (Engine::Rigidbody2D* rb = _rb.Get()) {
    Engine::Vector2 v = rb->Velocity();
    rb->SetVelocity({0, v.y});
  }
}

void UnitMovement::FaceTarget(const Engine::Transform& target) {
  bool targetIsLeft = target.Position().x < GetTransform().Position().x;
  SetFlip(targetIsLeft != _defaultFacesLeft);
}

void UnitMovement::UpdateFacing() {
  KingTarget* king = KingTarget::GetEnemyKingFor(_owner);
  // With no King the sprite keeps the facing it had.
  if (!king) return;
  SetFlip(king->GetTransform().Position().x < GetTransform().Position().x);
}

void UnitMovement::CaptureDefaultFacing() { _defaultFacesLeft = _owner == UnitOwner::Enemy; }

bool UnitMovement::IsMirrored() const {
  const Engine::SpriteRenderer* sprite = _sprite.Get();
  return sprite && sprite->FlipX();
}

void UnitMovement::SetFlip(bool flip) {
  if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetFlipX(flip);
}

}  // namespace Project::Combat
