/*
 * Holds at most one opponent for a unit, either another unit or a building, and turns elapsed time
 * into hits on it. ScanForTarget chooses the opponent, the range queries say whether it can be
 * reached, and TickAttack deals the damage. Targets are kept as handles and tested again for life
 * at each use, so one that died since the last scan is not struck. Initialize must run first,
 * because scanning without an owner finds no unit.
 */
#include "game/combat/unit_combat.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_spatial_index.h"
#include "game/match/king_target.h"

namespace Project::Combat {

namespace {
// A building without a health component does not count as standing, so callers can use Health()
// unchecked once this returns true.
bool IsStanding(const Building::PlacedBuilding* building) {
  return building && !building->IsDead() && building->Health() != nullptr;
}
}  // namespace

void UnitCombat::Initialize(UnitAI* owner, float damage, float attackSpeed, float attackRange, float detectionRange,
                            bool canAttackBuildings, bool canAttackTraps, float buildingDamagePercent) {
  _owner = owner;
  _damage = damage;
  _attackSpeed = attackSpeed;
  _attackRange = attackRange;
  _detectionRange = detectionRange;
  _canAttackBuildings = canAttackBuildings;
  _canAttackTraps = canAttackTraps;
  _buildingDamagePercent = buildingDamagePercent;
  _currentTarget.Reset();
  _currentBuildingTarget.Reset();
  _buildingSetByCollision = false;
  _attackTimer = 0;
}

UnitAI* UnitCombat::CurrentTarget() const { return _currentTarget.Get(); }

Building::PlacedBuilding* UnitCombat::CurrentBuildingTarget() const { return _currentBuildingTarget.Get(); }

UnitAI* UnitCombat::LivingUnitTarget() const {
  UnitAI* target = _currentTarget.Get();
  return IsLiving(target) ? target : nullptr;
}

Building::PlacedBuilding* UnitCombat::StandingBuildingTarget() const {
  Building::PlacedBuilding* building = _currentBuildingTarget.Get();
  return IsStanding(building) ? building : nullptr;
}

void UnitCombat::ScanForTarget() {
  if (!IsLiving(_currentTarget.Get())) _currentTarget.Reset();
  // The collision flag is dropped with its building, so it cannot outlive the contact target it
  // describes.
  if (!IsStanding(_currentBuildingTarget.Get())) {
    _currentBuildingTarget.Reset();
    _buildingSetByCollision = false;
  }
  // A defense in the way is fought to its fall before any unit.
  if (_currentBuildingTarget.Get()) {
    // TickAttack and the range tests look at the unit target first; one left here would take the
    // blows meant for the building.
    _currentTarget.Reset();
    return;
  }
  UnitAI* self = _owner.Get();
  if (!self) {
    _currentTarget.Reset();
    return;
  }
  UnitOwner enemySide = Opposite(self->Owner());
  UnitAI* nearest = UnitSpatialIndex::FindNearest(*self, enemySide, _detectionRange);
  if (nearest) {
    _currentTarget = nearest;
    return;
  }
  if (KingTarget* king = KingTarget::GetEnemyKingFor(self->Owner())) {
    UnitAI* kingUnit = king->GetGameObject().GetComponent<UnitAI>();
    // The King is measured by x alone, and a King exactly at the detection range is accepted.
    if (IsLiving(kingUnit) &&
        std::fabs(king->GetTransform().Position().x - GetTransform().Position().x) <= _detectionRange) {
      _currentTarget = kingUnit;
      return;
    }
  }
  _currentTarget.Reset();
}

// Range is not tested here; HasTargetInAttackRange answers that separately. The attack speed is a
// period in seconds: with 1, a timer at 0.98 and a frame of 0.03 reach 1.01 and hit. The timer
// then restarts from 0, dropping the extra 0.01.
bool UnitCombat::TickAttack() {
  UnitAI* target = LivingUnitTarget();
  Building::PlacedBuilding* building = target ? nullptr : StandingBuildingTarget();
  if (!target && !building) return false;
  _attackTimer += Engine::Time::DeltaTime();
  if (_attackTimer < _attackSpeed) return false;
  _attackTimer = 0;
  // Stays open until the function returns, so damage events raised by either hit below name this
  // object as dealer.
  DamageSource source(HasGameObject() ? &GetGameObject() : nullptr);
  // The building percentage is a plain factor: damage 20 at 0.1 takes 2.
  if (target) target->Health()->TakeDamage(_damage);
  else building->Health()->TakeDamage(_damage * _buildingDamagePercent);
  return true;
}

void UnitCombat::SetBlockingBuildingTarget(Building::PlacedBuilding* building) {
  _currentBuildingTarget = building;
  _currentTarget.Reset();
  _buildingSetByCollision = true;
}

float UnitCombat::GetDistanceTo(const UnitAI& other) const {
  UnitAI* self = _owner.Get();
  return UnitDistance(GetTransform().Position(), self && self->IsStationary(), other.GetTransform().Position(),
                      other.IsStationary());
}

float UnitCombat::GetDistanceToBuilding(const Building::PlacedBuilding& building) const {
  return Engine::Vector2::Distance(GetTransform().Position(), building.GetTransform().Position());
}

Engine::Transform* UnitCombat::TargetTransform() const {
  if (UnitAI* target = LivingUnitTarget()) return &target->GetTransform();
  if (Building::PlacedBuilding* building = _currentBuildingTarget.Get(); building && !building->IsDead())
    return &building->GetTransform();
  return nullptr;
}

// A range of 0.5 reaches to 0.65 with the tolerance. A building met by contact counts as in range
// at any distance, since distance runs between positions and a wide building can be touched while
// its position is still out of reach.
bool UnitCombat::HasTargetInAttackRange() const {
  if (UnitAI* target = LivingUnitTarget()) return GetDistanceTo(*target) <= _attackRange + AttackRangeTolerance;
  if (Building::PlacedBuilding* building = StandingBuildingTarget())
    return _buildingSetByCollision || GetDistanceToBuilding(*building) <= _attackRange + AttackRangeTolerance;
  return false;
}

// Measures nothing: a held target that is still alive is enough, even if it has moved away since
// the scan.
bool UnitCombat::HasTargetInDetectionRange() const {
  if (LivingUnitTarget()) return true;
  Building::PlacedBuilding* building = _currentBuildingTarget.Get();
  return building && !building->IsDead();
}

}  // namespace Project::Combat
