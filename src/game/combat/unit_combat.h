#pragma once
// Target choice and melee hits of a unit: the nearest enemy unit within detection
// range, else the enemy King; or an enemy defense that blocks the unit's way, which
// then excludes unit targets until it falls. UnitAI drives it every frame.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Transform;
}
namespace Project::Building {
class PlacedBuilding;
}

namespace Project::Combat {

class UnitAI;

class UnitCombat : public Engine::Component {
 public:
  /// Slack added to the attack range in the in-range tests.
  static constexpr float AttackRangeTolerance = 0.15f;

  UnitCombat() = default;
  /// Copies nothing of the run-time state; the copy is initialised when its unit activates.
  UnitCombat(const UnitCombat& other) : Component(other) {}

  /// Takes the unit's fighting numbers; clears both targets and the attack timer.
  void Initialize(UnitAI* owner, float damage, float attackSpeed, float attackRange, float detectionRange,
                  bool canAttackBuildings, bool canAttackTraps, float buildingDamagePercent);
  /// Drops dead targets, keeps a living building target, else picks the nearest enemy unit
  /// strictly within detection range (ties: earlier registration), else the enemy King.
  void ScanForTarget();
  /// Advances the attack timer by the frame time; on reaching the attack period, hits the unit
  /// target (or the building target for damage x building percent). True when a hit was dealt.
  bool TickAttack();
  /// The building the unit bumped into becomes its target; the unit target is cleared.
  void SetBlockingBuildingTarget(Building::PlacedBuilding* building);
  void ResetAttackTimer() { _attackTimer = 0; }
  /// Horizontal distance when either unit is stationary, else the distance in the plane.
  float GetDistanceTo(const UnitAI& other) const;
  /// Distance in the plane between the two positions.
  float GetDistanceToBuilding(const Building::PlacedBuilding& building) const;

  /// The unit being fought (possibly the enemy King), or null.
  UnitAI* CurrentTarget() const;
  /// The enemy defense being fought, or null.
  Building::PlacedBuilding* CurrentBuildingTarget() const;
  /// The living unit target's transform, else a standing building target's, else null.
  Engine::Transform* TargetTransform() const;
  bool HasTargetInAttackRange() const;
  bool HasTargetInDetectionRange() const;
  bool BuildingSetByCollision() const { return _buildingSetByCollision; }
  bool CanAttackBuildings() const { return _canAttackBuildings; }
  bool CanAttackTraps() const { return _canAttackTraps; }
  float Damage() const { return _damage; }
  float AttackSpeed() const { return _attackSpeed; }
  float AttackRange() const { return _attackRange; }
  float DetectionRange() const { return _detectionRange; }
  float AttackTimer() const { return _attackTimer; }

 private:
  UnitAI* LivingUnitTarget() const;
  Building::PlacedBuilding* StandingBuildingTarget() const;

  float _damage = 0;
  float _attackSpeed = 1;
  float _attackRange = 0.5f;
  float _detectionRange = 1.5f;
  float _attackTimer = 0;
  Engine::Handle<UnitAI> _owner;
  Engine::Handle<UnitAI> _currentTarget;
  Engine::Handle<Building::PlacedBuilding> _currentBuildingTarget;
  bool _canAttackBuildings = false;
  bool _canAttackTraps = false;
  float _buildingDamagePercent = 0.1f;
  bool _buildingSetByCollision = false;
};

}  // namespace Project::Combat
