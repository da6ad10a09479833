/*
 * Splits an attack between an animation event and the frame update. FireArrow launches the arrow
 * and sets both flags; Update then waits for the animation, forces idle, counts down the cooldown
 * and restarts the animation.
 */
#include "game/combat/archer_unit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/combat/arrow_projectile.h"

namespace Project::Combat {

float ArcherUnit::FlightDurationFor(float distance) const {
  const float speed = _settings._arrowSpeed > 0 ? _settings._arrowSpeed : 1.f;
  // With the default settings, 4 units at speed 8 take 0.5 s, while 16 units would take 2 s and
  // are cut to 1 s.
  return std::clamp(distance / speed, _settings._minFlightDuration, _settings._maxFlightDuration);
}

void ArcherUnit::FireArrow() {
  if (_isOnCooldown || !CanAct() || !_projectile) return;
  const std::optional<Engine::Vector2> target = TargetPoint();
  if (!target) return;
  const Engine::Vector2 start = SpawnPoint();
  Engine::GameObject* go = SpawnProjectile(start);
  if (!go) return;
  if (auto* arrow = go->GetComponent<ArrowProjectile>())
    arrow->Initialize(start, *target, _settings._arcHeight, FlightDurationFor((*target - start).Magnitude()),
                      MakeShot());
  PlayFireSound();
  _isOnCooldown = true;
  _isFinishingAttack = true;
  _cooldownTimer = _settings._attackCooldown;
}

void ArcherUnit::Update() {
  if (!CanAct()) return;
  if (_isFinishingAttack) {
    // Returning here holds the cooldown back, so its full length is counted from the end of the
    // animation, not from the shot.
    if (!AttackAnimationDone()) return;
    _isFinishingAttack = false;
    ForceIdleImmediate();
    return;
  }
  if (!_isOnCooldown) return;
  _cooldownTimer -= Engine::Time::DeltaTime();
  if (_cooldownTimer > 0) return;
  _isOnCooldown = false;
  // The release frame of the new attack looses the next arrow.
  RestartAttackAnimation();
}

void ArcherUnit::ResetCycle() {
  _isOnCooldown = false;
  _cooldownTimer = 0;
  _isFinishingAttack = false;
}

}  // namespace Project::Combat
