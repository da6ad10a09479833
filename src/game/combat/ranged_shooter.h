#pragma once
// What the four ranged kinds share: armed with the unit's damage while it stands on the
// ground, they shoot on their own while it attacks (UnitAI strikes no melee blows for them),
// at the combat's current target, from a spawn point beside the unit, with a projectile
// made from their template. Their attack animation is played by an animator on the unit
// (the release moment comes from its clip, with or without a window).
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/combat/projectile.h"
#include "game/combat/unit_kind.h"
#include "game/combat/unit_state.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Project::Combat {

class RangedShooter : public UnitKind {
 public:
  /// The animator states every ranged kind's animation set has.
  static constexpr const char* IDLE_STATE = "Archer_Run";
  static constexpr const char* ATTACK_STATE = "Archer_Attack";
  static constexpr const char* IS_ATTACKING = "isAttacking";

  RangedShooter() = default;
  RangedShooter(Engine::PrefabRef projectile, Engine::Vector2 spawnOffset, std::string fireSFX)
      : _projectile(std::move(projectile)), _spawnOffset(spawnOffset), _fireSFX(std::move(fireSFX)) {}
  /// Copies the template, offset and sound; the copy starts unarmed.
  RangedShooter(const RangedShooter& other)
      : UnitKind(other), _projectile(other._projectile), _spawnOffset(other._spawnOffset), _fireSFX(other._fireSFX) {}

  void Arm(UnitAI& unit, float damage) override;
  void Disarm() override;
  bool StrikesInMelee() const override { return false; }
  bool IsArmed() const { return _isArmed; }
  float ResolvedDamage() const { return _resolvedDamage; }
  const Engine::PrefabRef& ProjectileTemplate() const { return _projectile; }
  void SetProjectileTemplate(Engine::PrefabRef projectile) { _projectile = std::move(projectile); }

 protected:
  void Awake() override;
  void OnDestroy() override;

  /// Every cycle flag and timer back to the start.
  virtual void ResetCycle() = 0;
  /// The unit's state changed; by default the attack animation follows it.
  virtual void OnUnitStateChanged(UnitState state);

  UnitAI* Unit() const;
  /// Armed, and the unit is attacking.
  bool CanAct() const;
  /// A living unit target's position, else a standing building target's, else none.
  std::optional<Engine::Vector2> TargetPoint() const;
  /// The unit's position plus the spawn offset, mirrored with the sprite.
  Engine::Vector2 SpawnPoint() const;
  /// Damage, side, the shooter and its current targets, and the stats' building flags.
  ProjectileShot MakeShot() const;
  /// A copy of the projectile template at the point, or null without a template.
  Engine::GameObject* SpawnProjectile(Engine::Vector2 at) const;

  void SetAttackAnimation(bool attacking);
  /// The attack clip again from its first frame.
  void RestartAttackAnimation();
  /// Not attacking, and the idle pose at once.
  void ForceIdleImmediate();
  /// The attack clip has played to its end (at once without an animator).
  bool AttackAnimationDone() const;
  /// Plays the fire sound once from the unit's own positional source.
  void PlayFireSound();

  Engine::PrefabRef _projectile;
  Engine::Vector2 _spawnOffset{0.3f, 0.2f};
  std::string _fireSFX;
  float _resolvedDamage = 0;
  bool _isArmed = false;

 private:
  Engine::Handle<UnitAI> _unit;
  Engine::Handle<Engine::Animator> _animator;
  Engine::Handle<Engine::AudioSource> _fireSource;
};

}  // namespace Project::Combat
