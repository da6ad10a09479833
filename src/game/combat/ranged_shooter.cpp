/*
 * Gives ranged units what their firing cycles share: arming, target choice, shot making, animation
 * and sound. Arm stores the damage and subscribes to the unit's state changes, which by default
 * switch the attack animation. CanAct tells whether shooting is allowed, TargetPoint and
 * SpawnPoint give the two ends of the shot, and SpawnProjectile with MakeShot supplies the object
 * and its load. Unit, animator and sound source are kept as handles and looked up at each use, so
 * each may be absent.
 */
#include "game/combat/ranged_shooter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_combat.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_movement.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

namespace {
constexpr float FIRE_SOUND_MIN_DISTANCE = 3;
constexpr float FIRE_SOUND_MAX_DISTANCE = 15;
// What a shooter without stats fights buildings with.
constexpr float DEFAULT_BUILDING_DAMAGE_PERCENT = 0.1f;
}  // namespace

// The fire sound's source is added at run time, one per shooter, with full volume within 3 units
// and silence from 15.
void RangedShooter::Awake() {
  Engine::GameObject& go = GetGameObject();
  _unit = Engine::Handle<UnitAI>(go.GetComponent<UnitAI>());
  _animator = Engine::Handle<Engine::Animator>(go.GetComponentInChildren<Engine::Animator>(true));
  auto* source = go.AddComponent<Engine::AudioSource>();
  Core::OneShotSounds::MakePositional(*source, FIRE_SOUND_MIN_DISTANCE, FIRE_SOUND_MAX_DISTANCE);
  _fireSource = Engine::Handle<Engine::AudioSource>(source);
}

void RangedShooter::OnDestroy() {
  if (UnitAI* unit = _unit.Get()) unit->OnStateChanged().RemoveAllOwner(this);
}

// Can be called again: the new damage replaces the old and the listener is removed before it is
// added, so a state change is not handled twice.
void RangedShooter::Arm(UnitAI& unit, float damage) {
  _resolvedDamage = damage;
  _isArmed = true;
  if (_unit.Get() != &unit) _unit = Engine::Handle<UnitAI>(&unit);
  // Looks again in case the animator was not there yet during Awake.
  if (!_animator.Get())
    _animator = Engine::Handle<Engine::Animator>(GetGameObject().GetComponentInChildren<Engine::Animator>(true));
  unit.OnStateChanged().RemoveAllOwner(this);
  // The callback holds a handle and not the bare pointer, so it does nothing once the shooter is
  // gone; `this` serves as the key for removing it.
  Engine::Handle<RangedShooter> self(this);
  unit.OnStateChanged().Add(
      [self](UnitState state) {
        if (RangedShooter* shooter = self.Get()) shooter->OnUnitStateChanged(state);
      },
      this);
}

// The state listener stays in place, so the animation can still follow the unit while CanAct
// refuses to shoot.
void RangedShooter::Disarm() {
  _isArmed = false;
  ResetCycle();
}

void RangedShooter::OnUnitStateChanged(UnitState state) { SetAttackAnimation(state == UnitState::Attacking); }

UnitAI* RangedShooter::Unit() const { return _unit.Get(); }

bool RangedShooter::CanAct() const {
  const UnitAI* unit = _unit.Get();
  return _isArmed && unit && unit->CurrentState() == UnitState::Attacking;
}

// A dead unit target does not end the search: the building target is tried next, and no value
// means there is nothing to aim at.
std::optional<Engine::Vector2> RangedShooter::TargetPoint() const {
  const UnitAI* unit = _unit.Get();
  const UnitCombat* combat = unit ? unit->Combat() : nullptr;
  if (!combat) return std::nullopt;
  if (const UnitAI* target = combat->CurrentTarget()) {
    const UnitHealth* health = target->Health();
    if (health && !health->IsDead()) return target->GetTransform().Position();
  }
  if (const Building::PlacedBuilding* building = combat->CurrentBuildingTarget(); building && !building->IsDead())
    return building->GetTransform().Position();
  return std::nullopt;
}

Engine::Vector2 RangedShooter::SpawnPoint() const {
  Engine::Vector2 offset = _spawnOffset;
  const UnitAI* unit = _unit.Get();
  // Only x flips: an offset of (0.3, 0.2) becomes (-0.3, 0.2) for a mirrored unit.
  if (const UnitMovement* movement = unit ? unit->Movement() : nullptr; movement && movement->IsMirrored())
    offset.x = -offset.x;
  return GetTransform().Position() + offset;
}

// Takes the targets as they are at this moment; later changes of target do not reach a shot
// already made. Without stats both building flags stay false.
ProjectileShot RangedShooter::MakeShot() const {
  ProjectileShot shot;
  shot.Damage = _resolvedDamage;
  shot.Source = Engine::Handle<Engine::GameObject>(&GetGameObject());
  shot.BuildingDamagePercent = DEFAULT_BUILDING_DAMAGE_PERCENT;
  const UnitAI* unit = _unit.Get();
  if (!unit) return shot;
  shot.Owner = unit->Owner();
  if (const UnitCombat* combat = unit->Combat()) {
    shot.DirectTarget = Engine::Handle<UnitAI>(combat->CurrentTarget());
    shot.DirectBuildingTarget = Engine::Handle<Building::PlacedBuilding>(combat->CurrentBuildingTarget());
  }
  if (const UnitStats* stats = unit->Stats()) {
    shot.CanAttackBuildings = stats->CanAttackBuildings();
    shot.CanAttackTraps = stats->CanAttackTraps();
    shot.BuildingDamagePercent = stats->BuildingDamagePercent();
  }
  return shot;
}

Engine::GameObject* RangedShooter::SpawnProjectile(Engine::Vector2 at) const {
  if (!_projectile) return nullptr;
  return Engine::Instantiate(_projectile, at);
}

void RangedShooter::SetAttackAnimation(bool attacking) {
  if (Engine::Animator* animator = _animator.Get(); animator && animator->HasParameter(IS_ATTACKING))
    animator->SetBool(IS_ATTACKING, attacking);
}

void RangedShooter::RestartAttackAnimation() {
  Engine::Animator* animator = _animator.Get();
  if (!animator || !animator->Controller()) return;
  // The flag goes up before Play, otherwise the controller's transition back to idle could cut the
  // restarted clip short.
  SetAttackAnimation(true);
  if (animator->Controller()->FindState(ATTACK_STATE) >= 0) animator->Play(ATTACK_STATE);
}

void RangedShooter::ForceIdleImmediate() {
  // Cleared first, or the flag would send the animator from idle straight back into the attack.
  SetAttackAnimation(false);
  Engine::Animator* animator = _animator.Get();
  if (animator && animator->Controller() && animator->Controller()->FindState(IDLE_STATE) >= 0)
    animator->Play(IDLE_STATE);
}

// A missing animator or controller counts as done, so a cycle waiting for the clip cannot hang.
// During a transition the answer is false.
bool RangedShooter::AttackAnimationDone() const {
  const Engine::Animator* animator = _animator.Get();
  if (!animator || !animator->Controller()) return true;
  return !animator->IsInTransition() && animator->GetCurrentStateInfo().NormalizedTime >= 1;
}

void RangedShooter::PlayFireSound() {
  if (Engine::AudioSource* source = _fireSource.Get()) Core::OneShotSounds::PlayOn(*source, _fireSFX);
}

}  // namespace Project::Combat
