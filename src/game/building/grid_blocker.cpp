/*
 * Reserves a fixed set of grid cells when the component starts and frees them when it is
 * destroyed.
 */
#include "game/building/grid_blocker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/building/grid_manager.h"

namespace Project::Building {

std::vector<GridCell> GridBlocker::GetRelativeBlockedCells() const {
  return _customBlockedCells.empty() ? RectangleCells(_size) : _customBlockedCells;
}

std::vector<GridCell> GridBlocker::GetAbsoluteBlockedCells() const {
  std::vector<GridCell> cells = GetRelativeBlockedCells();
  // Origin (2, 1) turns the relative cell (1, 0) into (3, 1).
  for (GridCell& c : cells) c = c + _originCell;
  return cells;
}

void GridBlocker::Start() {
  GridManager* grid = _gridManager.Get();
  if (!grid) {
    Engine::Log::Warning("GridBlocker", "GridBlocker on '" + GetGameObject().Name() + "' has no GridManager assigned.");
    return;
  }
  grid->BlockCells(GetAbsoluteBlockedCells());
  _blocked = true;
}

void GridBlocker::OnDestroy() {
  // The cells are worked out anew, so origin, size and custom cells must still be what they were
  // in Start.
  if (GridManager* grid = _gridManager.Get(); grid && _blocked) grid->UnblockCells(GetAbsoluteBlockedCells());
}

}  // namespace Project::Building
