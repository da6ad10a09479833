/*
 * Keeps the occupancy of one build grid and creates and removes the buildings on it. Two parallel
 * arrays hold the state of each cell: a reserved flag and a handle to the building that owns it,
 * where a reserved cell without an owner is a fixed obstacle. Placement checks the rules,
 * instantiates the template, then writes both arrays and the building list; removal undoes these
 * and asks for a support check, which LateUpdate carries out. The arrays are sized lazily, so
 * methods call EnsureArrays before they index.
 */
#include "game/building/grid_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/building/building_data.h"
#include "game/building/building_size_utility.h"
#include "game/building/placed_building.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_registry.h"
#include "game/combat/unit_stats.h"

namespace Project::Building {

namespace {
constexpr const char* SOURCE = "GridManager";
}

void GridManager::Awake() { EnsureArrays(); }

// The arrays take the size the grid has when it is first used, so scene code may set the size
// right after adding the component. Once a cell has been reserved the size stays as it is.
void GridManager::EnsureArrays() const {
  const int w = std::max(0, _width), h = std::max(0, _height);
  // An empty array counts as not built yet, even when the sizes already agree.
  if (w == _arrayWidth && h == _arrayHeight && !_occupied.empty()) return;
  if (_sizeLocked) {
    // The flag limits the warning to one, since this method runs on nearly every query.
    if (!_warnedResize) Engine::Log::Warning(SOURCE, "Grid size cannot change once cells are reserved; keeping the old size");
    _warnedResize = true;
    return;
  }
  _arrayWidth = w;
  _arrayHeight = h;
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  _occupied.assign(n, 0);
  _cellOwner.assign(n, Engine::Handle<PlacedBuilding>());
}

Engine::Vector2 GridManager::WorldOrigin() const {
  return _useTransformAsOrigin ? GetTransform().Position() : _manualOrigin;
}

bool GridManager::IsInBounds(GridCell cell) const {
  // Compares with the size of the arrays, not with the configured width and height, so a cell that
  // passes can be indexed.
  return cell.x >= 0 && cell.y >= 0 && cell.x < _arrayWidth && cell.y < _arrayHeight;
}

GridCell GridManager::WorldToGrid(Engine::Vector2 point) const {
  EnsureArrays();
  Engine::Vector2 o = WorldOrigin();
  // Floor, not a plain cast: 0.2 cells left of the origin must give -1, which is outside, where a
  // cast would give column 0.
  GridCell cell{static_cast<int>(std::floor((point.x - o.x) / _cellSize)),
                static_cast<int>(std::floor((point.y - o.y) / _cellSize))};
  return IsInBounds(cell) ? cell : GridCell::Outside();
}

Engine::Vector2 GridManager::GridToWorld(GridCell cell) const {
  Engine::Vector2 o = WorldOrigin();
  return {o.x + (cell.x + 0.5f) * _cellSize, o.y + (cell.y + 0.5f) * _cellSize};
}

Engine::Vector2 GridManager::GetBuildingCenter(GridCell originCell, GridCell footprint) const {
  Engine::Vector2 o = WorldOrigin();
  // A 2 x 3 footprint at cell (1, 0) with cell size 1 and origin (0, 0) has its centre at (2,
  // 1.5).
  return {o.x + (originCell.x + footprint.x * 0.5f) * _cellSize, o.y + (originCell.y + footprint.y * 0.5f) * _cellSize};
}

GridCell GridManager::SnapToGrid(Engine::Vector2 point, GridCell footprint,
                                 const std::vector<GridCell>& occupiedCells) const {
  EnsureArrays();
  Engine::Vector2 o = WorldOrigin();
  // The reverse of GetBuildingCenter: the point is taken as the shape's centre. With cell size 1
  // and origin 0, x = 5.2 and a footprint 2 wide give 4.2, which rounds to column 4.
  float fx = (point.x - footprint.x * 0.5f * _cellSize - o.x) / _cellSize;
  float fy = (point.y - footprint.y * 0.5f * _cellSize - o.y) / _cellSize;
  // Clamp before converting: a point far outside must not overflow the cell type.
  auto toCell = [](float f) {
    return static_cast<int>(std::clamp(Engine::Mathf::RoundHalfEven(f), -1e9, 1e9));
  };
  int x = toCell(fx), y = toCell(fy);

  // Bounds of the filled cells, which may be smaller than the footprint. In a grid 10 wide, a
  // shape filling columns 0 to 1 has its origin held to 0..8; one that starts at column 1 may have
  // origin -1.
  CellBounds b;
  if (!BoundsOf(occupiedCells.empty() ? RectangleCells(footprint) : occupiedCells, b)) return {x, y};
  // The lower bound is tested first: a shape wider than the grid ends at its left edge.
  if (x < -b.MinX) x = -b.MinX;
  else if (x > _arrayWidth - 1 - b.MaxX) x = _arrayWidth - 1 - b.MaxX;
  if (y < -b.MinY) y = -b.MinY;
  else if (y > _arrayHeight - 1 - b.MaxY) y = _arrayHeight - 1 - b.MaxY;
  return {x, y};
}

bool GridManager::IsCellOccupied(GridCell cell) const {
  EnsureArrays();
  // Outside counts as occupied, so callers cannot mistake it for free space.
  if (!IsInBounds(cell)) return true;
  return _occupied[IndexOf(cell)] != 0;
}

// The first living, mobile unit whose position lies in the cell; its size is not considered. The
// cell must be inside the grid, because units off the grid all map to Outside().
const Combat::UnitAI* GridManager::UnitBlocking(GridCell cell) const {
  const auto& units = Combat::UnitRegistry::ActiveUnits();
  for (size_t i = 0; i < units.size(); ++i) {
    const Combat::UnitAI* unit = units[i].Get();
    if (!unit) continue;
    const Combat::UnitHealth* health = unit->Health();
    if (!health || health->IsDead()) continue;
    // Stationary units (a King, a fixed shooter) never block; a unit without stats may move.
    const Combat::UnitStats* stats = unit->Stats();
    if (stats && stats->MoveSpeed() <= 0) continue;
    if (WorldToGrid(unit->GetTransform().Position()) == cell) return unit;
  }
  return nullptr;
}

// Reports the first rule broken, going cell by cell in shape order, with support tested last. A
// shape that is both partly outside and unsupported is therefore reported as outside.
PlacementRefusal GridManager::WhyRefused(GridCell originCell, const BuildingData* data) const {
  if (!data) return PlacementRefusal::NoDefinition;
  EnsureArrays();
  for (const GridCell& c : data->GetOccupiedCells()) {
    GridCell p = originCell + c;
    // Has to precede the array read below, which is valid just for cells inside.
    if (!IsInBounds(p)) return PlacementRefusal::OutsideGrid;
    if (_occupied[IndexOf(p)]) return PlacementRefusal::CellTaken;
    // Traps may be laid under units; buildings may not go up on them.
    if (data->GetDefenseType() != DefenseType::Building) continue;
    if (const Combat::UnitAI* unit = UnitBlocking(p))
      return unit->Owner() == _owner ? PlacementRefusal::TroopsInTheWay : PlacementRefusal::EnemiesInTheWay;
  }
  if (_requireSupport && !IsSupported(originCell, data)) return PlacementRefusal::NeedsSupport;
  return PlacementRefusal::None;
}

// One flag per cell, set when at least one allowed placement would cover it. For a shape 2 wide in
// a row of 3 whose last cell is taken, origin 0 passes and marks cells 0 and 1, while origin 1
// fails.
std::vector<char> GridManager::CellsThatCanTake(const BuildingData* data) const {
  EnsureArrays();
  std::vector<char> cells(_occupied.size(), 0);
  CellBounds b;
  if (!data || !BoundsOf(data->GetOccupiedCells(), b)) return cells;
  // Only origins that keep the whole shape inside can pass.
  for (int y = -b.MinY; y < _arrayHeight - b.MaxY; ++y)
    for (int x = -b.MinX; x < _arrayWidth - b.MaxX; ++x) {
      if (!CanPlace({x, y}, data)) continue;
      for (const GridCell& c : data->GetOccupiedCells()) cells[IndexOf(GridCell{x, y} + c)] = 1;
    }
  return cells;
}

bool GridManager::HoldsUp(GridCell cell) const {
  // Tested before the bounds, since row -1 is outside the grid and would otherwise hold nothing.
  if (cell.y < 0) return true;  // the ground
  if (!IsInBounds(cell) || !_occupied[IndexOf(cell)]) return false;
  // A reserved cell without a building is a fixed obstacle; a trap lies flat and holds nothing.
  const PlacedBuilding* owner = _cellOwner[IndexOf(cell)].Get();
  // A null id means no building was ever recorded here, so it is an obstacle and holds. An id that
  // no longer resolves belonged to a building that is gone, and holds nothing.
  if (!owner) return _cellOwner[IndexOf(cell)].Id().IsNull();
  const BuildingData* data = owner->Data();
  return !owner->IsDead() && data && data->GetDefenseType() == DefenseType::Building;
}

bool GridManager::IsSupported(GridCell originCell, const BuildingData* data) const {
  if (!data) return false;
  EnsureArrays();
  const std::vector<GridCell>& shape = data->GetOccupiedCells();
  for (const GridCell& c : shape) {
    GridCell below{c.x, c.y - 1};
    // A cell resting on another cell of the same shape needs no outside support. For cells (0,0),
    // (1,0) and (0,1) at origin (3, 2), only (3, 1) and (4, 1) are asked to hold.
    if (std::find(shape.begin(), shape.end(), below) != shape.end()) continue;
    if (!HoldsUp(originCell + below)) return false;
  }
  return true;
}

void GridManager::LateUpdate() {
  if (!_supportCheckPending || !_requireSupport) return;
  // Cleared before the loop, because RemoveBuilding sets it again; the next storey is then checked
  // in a later frame.
  _supportCheckPending = false;
  // What stood on a building that is gone comes down with it, one storey per frame.
  std::vector<Engine::Handle<PlacedBuilding>> placed = _placedBuildings;
  // Walks a copy, as RemoveBuilding erases from _placedBuildings while the loop runs.
  for (const Engine::Handle<PlacedBuilding>& h : placed) {
    PlacedBuilding* building = h.Get();
    if (!building || building->IsDead() || IsSupported(building->OriginCell(), building->Data())) continue;
    Combat::UnitHealth* health = building->Health();
    // A building with 40 health left is dealt 41. One without usable health cannot fall that way
    // and is removed directly.
    if (health && !health->IsDead() && health->MaxHP() > 0) health->TakeDamage(health->CurrentHP() + 1);
    else RemoveBuilding(building, true);
  }
}

PlacedBuilding* GridManager::PlaceBuilding(GridCell originCell, const BuildingData* data) {
  return Place(originCell, data, false, 0, 0);
}

PlacedBuilding* GridManager::PlaceBuilding(GridCell originCell, const BuildingData* data, float hpOverride,
                                           float damageOverride) {
  return Place(originCell, data, true, hpOverride, damageOverride);
}

PlacedBuilding* GridManager::Place(GridCell originCell, const BuildingData* data, bool overrides, float hp,
                                   float damage) {
  if (!data) {
    Engine::Log::Warning(SOURCE, "PlaceBuilding refused: no building definition");
    return nullptr;
  }
  Engine::PrefabRef prefab = data->Prefab();
  if (!prefab) {
    Engine::Log::Warning(SOURCE, Engine::StrFormat("PlaceBuilding refused: '{0}' has no template (\"{1}\")",
                                                   data->BuildingName(), data->PrefabName()));
    return nullptr;
  }
  // Checked here as well, so callers need not have asked first. Up to this point nothing has been
  // created or reserved, and a refusal leaves the grid as it was.
  if (!CanPlace(originCell, data)) return nullptr;

  Engine::Vector2 centre = GetBuildingCenter(originCell, data->Footprint());
  Engine::GameObject* go = Engine::Instantiate(*prefab, centre, 0, &GetTransform());
  if (!go) return nullptr;
  go->GetTransform().SetZ(0);
  go->SetName(Engine::StrFormat("{0} [{1},{2}]", data->BuildingName(), originCell.x, originCell.y));
  BuildingSizeUtility::ApplyGridScale(go->GetTransform(), _cellSize, data->OccupiedSpan(), 1);

  // The template may come without this component; one is added then, so the result can be tracked.
  PlacedBuilding* building = go->GetOrAddComponent<PlacedBuilding>();
  if (overrides) building->InitWithCardOverrides(data, originCell, _owner, this, hp, damage);
  else building->Init(data, originCell, _owner, this);

  Engine::Handle<PlacedBuilding> handle(building);
  // From here on the indices in use depend on the current array size, so resizing is shut off.
  _sizeLocked = true;
  // Reserves the filled cells, not the whole footprint, so gaps in a shape stay free for others.
  for (const GridCell& c : data->GetOccupiedCells()) {
    GridCell p = originCell + c;
    _occupied[IndexOf(p)] = 1;
    _cellOwner[IndexOf(p)] = handle;
  }
  _placedBuildings.push_back(handle);
  return building;
}

// Frees the cells through the building's own definition and origin, so both must still be set.
// With destroy false the object stays alive and just leaves the grid.
void GridManager::RemoveBuilding(PlacedBuilding* placed, bool destroy) {
  if (!placed) return;
  EnsureArrays();
  const Engine::Handle<PlacedBuilding> handle(placed);
  if (const BuildingData* data = placed->Data()) {
    for (const GridCell& c : data->GetOccupiedCells()) {
      GridCell p = placed->OriginCell() + c;
      if (!IsInBounds(p)) continue;
      _occupied[IndexOf(p)] = 0;
      _cellOwner[IndexOf(p)] = {};
    }
  }
  std::erase(_placedBuildings, handle);
  // The check waits for LateUpdate instead of running here, so several removals in one frame share
  // it.
  _supportCheckPending = true;
  if (destroy) Engine::Destroy(&placed->GetGameObject());
}

PlacedBuilding* GridManager::GetBuildingAt(Engine::Vector2 point) const {
  GridCell cell = WorldToGrid(point);
  if (!IsInBounds(cell)) return nullptr;
  // Null for a free cell and also for one reserved by BlockCells, which records no owner.
  return _cellOwner[IndexOf(cell)].Get();
}

void GridManager::BlockCells(const std::vector<GridCell>& cells) {
  EnsureArrays();
  for (const GridCell& c : cells) {
    if (!IsInBounds(c)) continue;
    // The owner is left unset, and that is how HoldsUp knows the cell as an obstacle that can
    // carry buildings.
    _occupied[IndexOf(c)] = 1;
    _sizeLocked = true;
  }
}

void GridManager::UnblockCells(const std::vector<GridCell>& cells) {
  EnsureArrays();
  // Cells with a live building on them stay reserved; freeing them would let a second building
  // overlap it.
  for (const GridCell& c : cells)
    if (IsInBounds(c) && !_cellOwner[IndexOf(c)].Get()) _occupied[IndexOf(c)] = 0;
}

}  // namespace Project::Building
