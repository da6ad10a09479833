#pragma once
// The definition of one kind of defense (a "BuildingData" record of data/buildings.json):
// its template, hit points, attack, coin drop and the cells it takes on a grid.
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/store/config_database.h"
#include "game/building/grid_cell.h"
#include "game/core/defense_type.h"

namespace Project::Building {

class BuildingData {
 public:
  const std::string& BuildingId() const { return _buildingId; }
  const std::string& BuildingName() const { return _buildingName; }
  DefenseType GetDefenseType() const { return _defenseType; }
  /// Name of the menu thumbnail sprite.
  const std::string& Sprite() const { return _sprite; }
  /// Name of the object template, authored in cell units.
  const std::string& PrefabName() const { return _prefab; }
  /// The template registered under PrefabName in BuildingTemplates, or null.
  Engine::PrefabRef Prefab() const;
  /// 0 = indestructible.
  float MaxHP() const { return _maxHP; }
  /// Per attack; 0 = passive.
  float Damage() const { return _damage; }
  /// Seconds between attacks.
  float AttackSpeed() const { return _attackSpeed; }
  float AttackRange() const { return _attackRange; }
  float DetectionRange() const { return _detectionRange; }
  bool AttacksByDefault() const { return _attacksByDefault; }
  int CoinDropMin() const { return _coinDropMin < 0 ? 0 : _coinDropMin; }
  int CoinDropMax() const { return _coinDropMax < 0 ? 0 : _coinDropMax; }
  GridCell Footprint() const { return _footprint; }
  /// Trap kind its template carries a trigger for: "Mine", "SpikeTrap", "SpringBox",
  /// "Spikes", or "" for none.
  const std::string& Trap() const { return _trap; }
  /// Trap values: area radius, seconds before it arms, seconds from springing to removal,
  /// stun seconds, and the clip record it plays (empty for none).
  float EffectRadius() const { return _effectRadius; }
  float ArmDelay() const { return _armDelay; }
  float DestroyDelay() const { return _destroyDelay; }
  float StunDuration() const { return _stunDuration; }
  const std::string& TrapSFX() const { return _trapSFX; }
  /// Seconds between two hits of lasting spikes on the same unit.
  float DamageTickRate() const { return _damageTickRate; }
  /// Launch velocity of a spring box: upward, and horizontal against the unit's motion.
  float LaunchForceUp() const { return _launchForceUp; }
  float LaunchForceHorizontal() const { return _launchForceHorizontal; }

  bool IsDestructible() const { return _maxHP > 0; }
  bool CanAttack() const { return _damage > 0 && _attacksByDefault; }
  /// 0 when CoinDropMax is 0; otherwise a uniform integer in [CoinDropMin, CoinDropMax].
  int GetCoinDropAmount() const;
  /// Cells relative to the origin (bottom-left): the custom shape, else the footprint rectangle.
  const std::vector<GridCell>& GetOccupiedCells() const;
  /// Width and height covered by the occupied cells (the footprint when there are none).
  GridCell OccupiedSpan() const;

  /// The first loaded definition whose template is this very template, or null.
  static const BuildingData* FindByPrefab(const Engine::PrefabRef& prefab);

  // Definition fields (public so tools and tests can author a definition in place).
  std::string _buildingId;
  std::string _buildingName;
  DefenseType _defenseType = DefenseType::Building;
  std::string _sprite;
  std::string _prefab;
  float _maxHP = 0;
  float _damage = 0;
  bool _attacksByDefault = true;
  float _attackSpeed = 1;
  float _attackRange = 1.5f;
  float _detectionRange = 3;
  int _coinDropMin = 0;
  int _coinDropMax = 0;
  GridCell _footprint{1, 1};
  std::vector<GridCell> _customOccupiedCells;
  std::string _trap;
  float _effectRadius = 1.5f;
  float _armDelay = 0.5f;
  float _destroyDelay = 0.5f;
  float _stunDuration = 2;
  std::string _trapSFX;
  float _damageTickRate = 1;
  float _launchForceUp = 10;
  float _launchForceHorizontal = 5;

  ENGINE_CONFIG_RECORD(BuildingData, "BuildingData", _buildingId, _buildingName, _defenseType, (_sprite), _prefab,
                       ENGINE_RANGE(_maxHP, 0, 1e6), ENGINE_RANGE(_damage, 0, 1e5), (_attacksByDefault),
                       ENGINE_RANGE(_attackSpeed, 0.05, 60), ENGINE_RANGE(_attackRange, 0, 50),
                       ENGINE_RANGE(_detectionRange, 0, 100), ENGINE_RANGE(_coinDropMin, 0, 10000),
                       ENGINE_RANGE(_coinDropMax, 0, 10000), ENGINE_RANGE(_footprint, 1, 10),
                       ENGINE_RANGE(_customOccupiedCells, 0, 9), (_trap), ENGINE_RANGE(_effectRadius, 0, 20),
                       ENGINE_RANGE(_armDelay, 0, 60), ENGINE_RANGE(_destroyDelay, 0, 60),
                       ENGINE_RANGE(_stunDuration, 0, 60), (_trapSFX), ENGINE_RANGE(_damageTickRate, 0.01, 60),
                       ENGINE_RANGE(_launchForceUp, 0, 100), ENGINE_RANGE(_launchForceHorizontal, 0, 100));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_coinDropMax", _coinDropMax, "_coinDropMin", _coinDropMin);
  }

 private:
  mutable std::vector<GridCell> _rectangleCells;
  mutable GridCell _rectangleFor{-1, -1};
};

}  // namespace Project::Building
