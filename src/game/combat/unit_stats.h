#pragma once
// The designer-tuned record of one unit kind (soldier, archer, King, ...), loaded
// from data/units.json and shared read-only by every unit of that kind.
#include "engine/store/config_database.h"
#include "game/core/defense_type.h"

namespace Project::Combat {

class UnitStats {
 public:
  float MaxHP() const { return _maxHP; }
  float Damage() const { return _damage; }
  /// Units one cannon shot spawns; at least 1.
  int UnitCount() const { return _unitCount < 1 ? 1 : _unitCount; }
  /// Seconds between two attacks (a period, not a rate).
  float AttackSpeed() const { return _attackSpeed; }
  float AttackRange() const { return _attackRange; }
  /// Ground bounces before a forced landing: 0 lands on first contact, -1 is unlimited.
  int MaxBounces() const { return _maxBounces; }
  /// World units per second; 0 or less marks a stationary unit (a King, a fixed shooter).
  float MoveSpeed() const { return _moveSpeed; }
  bool IsStationary() const { return _moveSpeed <= 0; }
  float DetectionRange() const { return _detectionRange; }
  float BodyRadius() const { return _bodyRadius; }
  float BodyRadiusVariance() const { return _bodyRadiusVariance; }
  bool CanAttackBuildings() const { return _canAttackBuildings; }
  bool CanAttackTraps() const { return _canAttackTraps; }
  /// Fraction of the damage dealt to an attackable defense, within [0, 1].
  float BuildingDamagePercent() const;
  float ScaleMin() const { return _scaleMin; }
  float ScaleMax() const { return _scaleMax; }
  int CoinDropMin() const { return _coinDropMin < 0 ? 0 : _coinDropMin; }
  int CoinDropMax() const { return _coinDropMax < 0 ? 0 : _coinDropMax; }

  /// 0 when CoinDropMax is 0; otherwise a uniform integer in [CoinDropMin, CoinDropMax].
  int GetCoinDropAmount() const;
  /// Trap: CanAttackTraps; Building: CanAttackBuildings; anything else: false.
  bool CanAttackDefenseType(Building::DefenseType type) const;

 private:
  float _maxHP = 100;
  float _damage = 10;
  int _unitCount = 1;
  float _attackSpeed = 1;
  float _attackRange = 0.5f;
  int _maxBounces = 3;
  float _moveSpeed = 2;
  float _detectionRange = 1.5f;
  float _bodyRadius = 0.06f;
  float _bodyRadiusVariance = 0.01f;
  bool _canAttackBuildings = false;
  bool _canAttackTraps = false;
  float _buildingDamagePercent = 0.1f;
  float _scaleMin = 0.9f;
  float _scaleMax = 1.1f;
  int _coinDropMin = 0;
  int _coinDropMax = 0;

 public:
  ENGINE_CONFIG_RECORD(UnitStats, "UnitStats", ENGINE_OPTIONAL(_maxHP), ENGINE_OPTIONAL(_damage),
                       ENGINE_OPTIONAL(_unitCount), ENGINE_OPTIONAL(_attackSpeed), ENGINE_OPTIONAL(_attackRange),
                       ENGINE_OPTIONAL(_maxBounces), ENGINE_OPTIONAL(_moveSpeed), ENGINE_OPTIONAL(_detectionRange),
                       ENGINE_OPTIONAL(_bodyRadius), ENGINE_OPTIONAL(_bodyRadiusVariance),
                       ENGINE_OPTIONAL(_canAttackBuildings), ENGINE_OPTIONAL(_canAttackTraps),
                       ENGINE_OPTIONAL(_buildingDamagePercent), ENGINE_OPTIONAL(_scaleMin),
                       ENGINE_OPTIONAL(_scaleMax), ENGINE_OPTIONAL(_coinDropMin), ENGINE_OPTIONAL(_coinDropMax));
};

}  // namespace Project::Combat
