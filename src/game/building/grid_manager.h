#pragma once
// One side's build grid: square cells in world space, which of them are reserved, and the
// buildings placed on them. Cells count from the bottom-left corner.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/building/grid_cell.h"
#include "game/core/unit_owner.h"

namespace Project::Combat {
class UnitAI;
}

namespace Project::Building {

class BuildingData;
class PlacedBuilding;

/// Why a defense cannot stand at an origin, in the order the cells are tested.
enum class PlacementRefusal {
  None,            ///< It can stand there.
  NoDefinition,
  OutsideGrid,     ///< A cell of the shape lies outside the grid.
  CellTaken,       ///< A building, trap or obstacle holds a cell.
  EnemiesInTheWay, ///< A building may not go up on moving enemy units.
  TroopsInTheWay,  ///< Nor on the grid owner's own moving units.
  NeedsSupport,    ///< Something under the shape has to hold it up.
};

class GridManager : public Engine::Component {
 public:
  // Designer settings. The size is fixed once the first cell is reserved; later changes are ignored.
  int _width = 10;
  int _height = 5;
  float _cellSize = 1;
  /// True: the grid's bottom-left corner is its object's position; false: _manualOrigin.
  bool _useTransformAsOrigin = true;
  Engine::Vector2 _manualOrigin;
  Combat::UnitOwner _owner = Combat::UnitOwner::Player;
  /// Nothing floats: a defense above the bottom row needs the ground, an obstacle or a
  /// building under every bottom cell, and collapses when that support goes.
  bool _requireSupport = false;

  int Width() const { EnsureArrays(); return _arrayWidth; }
  int Height() const { EnsureArrays(); return _arrayHeight; }
  float CellSize() const { return _cellSize; }
  Combat::UnitOwner Owner() const { return _owner; }
  /// Buildings placed here, in placement order; an entry reads null once its object is gone.
  const std::vector<Engine::Handle<PlacedBuilding>>& PlacedBuildings() const { return _placedBuildings; }
  /// Bottom-left corner, re-read on every call so that moving the object moves the grid.
  Engine::Vector2 WorldOrigin() const;

  /// The cell under a point, or (-1, -1) outside the grid.
  GridCell WorldToGrid(Engine::Vector2 point) const;
  /// Centre of a cell.
  Engine::Vector2 GridToWorld(GridCell cell) const;
  /// Centre of a footprint whose bottom-left cell is originCell.
  Engine::Vector2 GetBuildingCenter(GridCell originCell, GridCell footprint) const;
  /// Origin cell for a building dragged with its centre at point, kept inside the grid when the
  /// shape fits. Ignores occupancy. An empty shape stands for the footprint rectangle.
  GridCell SnapToGrid(Engine::Vector2 point, GridCell footprint, const std::vector<GridCell>& occupiedCells) const;
  bool IsInBounds(GridCell cell) const;
  /// Every cell of the shape inside, free, and (for buildings, not traps) free of moving units,
  /// and with _requireSupport the shape supported (IsSupported).
  bool CanPlace(GridCell originCell, const BuildingData* data) const { return WhyRefused(originCell, data) == PlacementRefusal::None; }
  /// What CanPlace holds against the origin: the first failing test, None when it passes.
  PlacementRefusal WhyRefused(GridCell originCell, const BuildingData* data) const;
  /// Per cell in row order (index y x Width + x): whether some origin CanPlace accepts puts a
  /// cell of the shape there, i.e. whether the defense can stand on that cell at all.
  std::vector<char> CellsThatCanTake(const BuildingData* data) const;
  /// Nothing floats: under every bottom cell of the shape lies the ground (row 0), a fixed
  /// obstacle or a building (a trap holds nothing up). Ignores whether the cells are free.
  bool IsSupported(GridCell originCell, const BuildingData* data) const;
  /// A live unit that can move stands in the cell.
  bool IsCellBlockedByUnit(GridCell cell) const { return UnitBlocking(cell) != nullptr; }

  /// Creates the building from its template and reserves its cells; null (logged for a missing
  /// definition or template) when it cannot be placed there.
  PlacedBuilding* PlaceBuilding(GridCell originCell, const BuildingData* data);
  /// As above with card stats: overrides of 0 or less fall back to the definition.
  PlacedBuilding* PlaceBuilding(GridCell originCell, const BuildingData* data, float hpOverride, float damageOverride);
  /// Frees the building's cells and forgets it; destroys its object when asked.
  void RemoveBuilding(PlacedBuilding* placed, bool destroy);
  /// The building covering the cell under the point, or null.
  PlacedBuilding* GetBuildingAt(Engine::Vector2 point) const;
  /// Reserves absolute cells for fixed obstacles; cells outside are ignored.
  void BlockCells(const std::vector<GridCell>& cells);
  /// Releases blocked cells that no building covers.
  void UnblockCells(const std::vector<GridCell>& cells);
  /// True outside the grid, else whether the cell is reserved.
  bool IsCellOccupied(GridCell cell) const;

 protected:
  void Awake() override;
  /// After a removal: buildings left standing on nothing collapse.
  void LateUpdate() override;

 private:
  PlacedBuilding* Place(GridCell originCell, const BuildingData* data, bool overrides, float hp, float damage);
  size_t IndexOf(GridCell cell) const { return static_cast<size_t>(cell.y) * static_cast<size_t>(_width) + cell.x; }
  void EnsureArrays() const;
  /// The cell can carry what stands on it: below the grid (the ground), a blocker or a building.
  bool HoldsUp(GridCell cell) const;
  /// The first live unit that can move standing in the cell, or null.
  const Combat::UnitAI* UnitBlocking(GridCell cell) const;

  // Sized on first use from _width and _height (see EnsureArrays).
  mutable std::vector<char> _occupied;
  mutable std::vector<Engine::Handle<PlacedBuilding>> _cellOwner;
  mutable int _arrayWidth = 0;
  mutable int _arrayHeight = 0;
  mutable bool _sizeLocked = false;
  mutable bool _warnedResize = false;
  std::vector<Engine::Handle<PlacedBuilding>> _placedBuildings;
  bool _supportCheckPending = false;
};

}  // namespace Project::Building
