#pragma once
// The attack cycle of the rocket launcher and the wizard: the attack animation starts, the
// shot leaves a moment in, the animation plays out, then a cooldown.
#include "game/combat/ranged_shooter.h"

namespace Project::Combat {

/// Timing of one aimed shot.
struct AimedShotTiming {
  float FireDelay = 0.3f;     ///< Seconds into the attack when the shot leaves.
  float ShotCooldown = 1.5f;  ///< Seconds between the end of one attack and the next.
};

class AimedShooter : public RangedShooter {
 public:
  /// Shortest attack, so that the animation has time to leave its idle pose.
  static constexpr float MIN_ANIM_TRANSITION_TIME = 0.2f;

  using RangedShooter::RangedShooter;

  /// Starts an attack cycle now, as the cycle itself does when ready.
  void StartAttack();
  bool IsPlayingAttack() const { return _isPlayingAttack; }
  bool HasFiredThisCycle() const { return _hasFiredThisCycle; }
  bool IsOnCooldown() const { return _isOnCooldown; }

 protected:
  void Update() override;
  void ResetCycle() override;
  /// The cycle drives the attack animation, not the unit's state.
  void OnUnitStateChanged(UnitState) override {}
  virtual AimedShotTiming Timing() const = 0;
  /// Makes the projectile from start toward the target point.
  virtual void Shoot(Engine::Vector2 start, Engine::Vector2 target) = 0;

 private:
  bool _isPlayingAttack = false;
  bool _hasFiredThisCycle = false;
  float _attackTimer = 0;
  bool _isOnCooldown = false;
  float _cooldownTimer = 0;
};

}  // namespace Project::Combat
