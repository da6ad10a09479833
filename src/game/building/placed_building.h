#pragma once
// A defense standing on a build grid: its hit points, its side, its attack on the nearest
// enemy in range, and its death, which frees its cells and may drop coins.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/building/grid_cell.h"
#include "game/core/unit_owner.h"

namespace Project::Combat {
class UnitAI;
class UnitHealth;
}  // namespace Project::Combat

namespace Project::Building {

class BuildingData;
class BuildingPart;
class GridManager;

class PlacedBuilding : public Engine::Component {
 public:
  PlacedBuilding() = default;
  /// Templates may carry one; the copy starts unplaced.
  PlacedBuilding(const PlacedBuilding& other) : Engine::Component(other) {}

  /// Start-up with the definition's hit points and damage. Called once by the grid.
  void Init(const BuildingData* data, GridCell originCell, Combat::UnitOwner owner, GridManager* grid);
  /// As Init, with card values; values of 0 or less fall back to the definition.
  void InitWithCardOverrides(const BuildingData* data, GridCell originCell, Combat::UnitOwner owner,
                             GridManager* grid, float hpOverride, float damageOverride);

  const BuildingData* Data() const { return _data; }
  GridCell OriginCell() const { return _originCell; }
  Combat::UnitOwner Owner() const { return _owner; }
  /// Null for indestructible buildings.
  Combat::UnitHealth* Health() const;
  bool IsDead() const { return _isDead; }
  float ResolvedDamage() const { return _resolvedDamage; }
  /// The definition is present and has hit points (card overrides do not count).
  bool IsDestructible() const;
  Combat::UnitAI* CurrentTarget() const;
  PlacedBuilding* CurrentBuildingTarget() const;

  /// Destroys the building at the end of a match: its cells stay reserved.
  void DestroyAtMatchEnd();

  /// Raised once, when the building dies.
  Engine::Event<PlacedBuilding&> OnDestroyed;
  /// Raised when an enemy building with a coin drop dies: (world position, coins). The coin
  /// drop manager of the scene listens; with no listener no coins are drawn.
  static Engine::Event<Engine::Vector2, int>& OnCoinDropRequested();

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnCollisionStay2D(const Engine::Collision2D& collision) override;
  void OnCollisionExit2D(const Engine::Collision2D& collision) override;

 private:
  void InitInternal(const BuildingData* data, GridCell originCell, Combat::UnitOwner owner, GridManager* grid,
                    float hp, float damage);
  void MirrorForEnemy();
  void ScanTargets();
  void AttackTick(float deltaTime);
  void HandleDeath();
  void FreeCells();
  std::vector<BuildingPart*> Parts() const;

  const BuildingData* _data = nullptr;
  GridCell _originCell;
  Combat::UnitOwner _owner = Combat::UnitOwner::Player;
  Engine::Handle<GridManager> _grid;
  Engine::Handle<Combat::UnitHealth> _health;
  bool _isDead = false;
  bool _initialized = false;
  bool _cellsFreed = false;
  bool _keepCellsOnDestroy = false;
  float _attackTimer = 0;
  Engine::Handle<Combat::UnitAI> _currentTarget;
  Engine::Handle<PlacedBuilding> _currentBuildingTarget;
  float _resolvedDamage = 0;
  bool _canAttack = false;
  bool _forwardsContacts = false;
};

}  // namespace Project::Building
