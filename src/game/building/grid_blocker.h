#pragma once
// A fixed obstacle (a castle) that reserves cells of a grid while it exists.
#include <vector>

#include "engine/core/component.h"
#include "game/building/grid_cell.h"

namespace Project::Building {

class GridManager;

class GridBlocker : public Engine::Component {
 public:
  /// "The GridManager this blocker applies to."
  Engine::Handle<GridManager> _gridManager;
  /// "Bottom-left grid cell of the blocked region."
  GridCell _originCell{0, 0};
  /// "Size of the blocked region in cells (width × height)."
  GridCell _size{4, 3};
  /// Cells relative to the origin; empty = the whole rectangle. "Use this to leave the roof free for building."
  std::vector<GridCell> _customBlockedCells;

  GridCell OriginCell() const { return _originCell; }
  GridCell Size() const { return _size; }
  const std::vector<GridCell>& CustomBlockedCells() const { return _customBlockedCells; }
  /// The custom cells, else the rectangle in row order.
  std::vector<GridCell> GetRelativeBlockedCells() const;
  /// The relative cells moved to the origin cell.
  std::vector<GridCell> GetAbsoluteBlockedCells() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool _blocked = false;
};

}  // namespace Project::Building
