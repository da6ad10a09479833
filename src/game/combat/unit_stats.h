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
  ENGINE_CONFIG_RECORD(UnitStats, "UnitStats", ENGINE_RANGE(_maxHP, 1, 1e6), ENGINE_RANGE(_damage, 0, 1e5),
                       ENGINE_RANGE(_unitCount, 1, 50), ENGINE_RANGE(_attackSpeed, 0.05, 60),
                       ENGINE_RANGE(_attackRange, 0, 50), ENGINE_RANGE(_maxBounces, -1, 100),
                       ENGINE_RANGE(_moveSpeed, 0, 50), ENGINE_RANGE(_detectionRange, 0, 100),
                       ENGINE_RANGE(_bodyRadius, 0.005, 2), ENGINE_RANGE(_bodyRadiusVariance, 0, 1),
                       ENGINE_OPTIONAL(_canAttackBuildings), ENGINE_OPTIONAL(_canAttackTraps),
                       ENGINE_RANGE(_buildingDamagePercent, 0, 1), ENGINE_RANGE(_scaleMin, 0.1, 10),
                       ENGINE_RANGE(_scaleMax, 0.1, 10), ENGINE_RANGE(_coinDropMin, 0, 10000),
                       ENGINE_RANGE(_coinDropMax, 0, 10000));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_scaleMax", _scaleMax, "_scaleMin", _scaleMin);
    Engine::Json::CheckNotBelow(ctx, "_coinDropMax", _coinDropMax, "_coinDropMin", _coinDropMin);
  }
};

}  // namespace Project::Combat
