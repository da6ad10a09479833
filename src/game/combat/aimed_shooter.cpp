/*
 * Drives a repeating attack by frame time: StartAttack begins the animation, Update attempts one
 * shot after the fire delay, and once the animation is done a cooldown runs before the next
 * StartAttack. Two flags select the phase, and neither timer advances while CanAct is false.
 */
#include "game/combat/aimed_shooter.h"

#include "engine/core/time.h"

namespace Project::Combat {

void AimedShooter::StartAttack() {
  _isPlayingAttack = true;
  _hasFiredThisCycle = false;
  _attackTimer = 0;
  RestartAttackAnimation();
}

void AimedShooter::Update() {
  if (!CanAct()) return;
  const float dt = Engine::Time::DeltaTime();
  if (_isPlayingAttack) {
    _attackTimer += dt;
    const AimedShotTiming timing = Timing();
    if (!_hasFiredThisCycle) {
      if (_attackTimer < timing.FireDelay) return;
      if (const std::optional<Engine::Vector2> target = TargetPoint(); target && _projectile) {
        Shoot(SpawnPoint(), *target);
        PlayFireSound();
      }
      // Set even when there was no target or projectile, so a lost chance is not retried until the
      // next cycle.
      _hasFiredThisCycle = true;
    }
    if (_attackTimer >= MIN_ANIM_TRANSITION_TIME && AttackAnimationDone()) {
      _isPlayingAttack = false;
      ForceIdleImmediate();
      _isOnCooldown = true;
      _cooldownTimer = timing.ShotCooldown;
    }
    return;
  }
  if (_isOnCooldown) {
    _cooldownTimer -= dt;
    if (_cooldownTimer <= 0) _isOnCooldown = false;
    return;
  }
  StartAttack();
}

void AimedShooter::ResetCycle() {
  _isPlayingAttack = false;
  _hasFiredThisCycle = false;
  _attackTimer = 0;
  _isOnCooldown = false;
  _cooldownTimer = 0;
}

}  // namespace Project::Combat
