/*
 * Runs a cycle of burst, pause and next burst from Update, one timer step per frame. While CanAct
 * is false the timers stand still, so a burst resumes where it stopped. StartBurst and EndBurst
 * switch the state and the attack animation together, and FireBullet sends single bullets during
 * the burst.
 */
#include "game/combat/machine_gunner_unit.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/combat/straight_projectile.h"
#include "game/combat/unit_ai.h"

namespace Project::Combat {

void MachineGunnerUnit::Update() {
  if (!CanAct()) return;
  const float dt = Engine::Time::DeltaTime();
  if (_isSpraying) {
    _sprayTimer -= dt;
    if (_sprayTimer <= 0) {
      EndBurst();
      return;
    }
    _fireTimer -= dt;
    if (_fireTimer <= 0) {
      FireBullet();
      // A rate of 8 gives a bullet every 0.125 s. A rate of 0 would divide by zero, so the wait
      // becomes the whole burst, leaving just its first bullet.
      _fireTimer = _settings._fireRate > 0 ? 1.f / _settings._fireRate : _settings._sprayDuration;
    }
    return;
  }
  if (_isOnCooldown) {
    _cooldownTimer -= dt;
    if (_cooldownTimer <= 0) _isOnCooldown = false;
    return;
  }
  StartBurst();
}

void MachineGunnerUnit::StartBurst() {
  _isSpraying = true;
  _sprayTimer = _settings._sprayDuration;
  // The first bullet leaves on the next frame.
  _fireTimer = 0;
  SetAttackAnimation(true);
  PlayFireSound();
}

void MachineGunnerUnit::EndBurst() {
  _isSpraying = false;
  _isOnCooldown = true;
  _cooldownTimer = _settings._burstCooldown;
  SetAttackAnimation(false);
}

void MachineGunnerUnit::FireBullet() {
  const std::optional<Engine::Vector2> target = TargetPoint();
  if (!target || !_projectile) return;
  const Engine::Vector2 start = SpawnPoint();
  const UnitAI* unit = Unit();
  // Straight ahead for the side, never aimed at the target's height.
  const float ahead = unit && unit->Owner() == UnitOwner::Enemy ? 180.f : 0.f;
  // An enemy fires towards negative x: with a spread of 8 the angle lies between 172 and 188
  // degrees. The range is horizontal distance plus overshoot, so a target 6 units away and an
  // overshoot of 2 give 8.
  const float angle =
      (ahead + Engine::Random::Range(-_settings._sprayAngle, _settings._sprayAngle)) * Engine::Mathf::Deg2Rad;
  Engine::GameObject* go = SpawnProjectile(start);
  if (!go) return;
  if (auto* bullet = go->GetComponent<BulletProjectile>())
    bullet->Initialize(start, {std::cos(angle), std::sin(angle)}, _settings._bulletSpeed,
                       _settings._overshootDistance + std::fabs(target->x - start.x), MakeShot());
}

// Clears the pause as well as the burst, so the next Update that may act starts a new burst at
// once.
void MachineGunnerUnit::ResetCycle() {
  _isSpraying = false;
  _sprayTimer = 0;
  _fireTimer = 0;
  _isOnCooldown = false;
  _cooldownTimer = 0;
  SetAttackAnimation(false);
}

}  // namespace Project::Combat
