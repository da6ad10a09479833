/*
 * Builds and measures sets of grid cells and converts a cell to and from its two-number JSON
 * array.
 */
#include "game/building/grid_cell.h"

#include <algorithm>
#include <limits>

namespace Project::Building {

std::vector<GridCell> RectangleCells(GridCell size) {
  std::vector<GridCell> cells;
  // Must come before the casts below, where a negative side would become a huge unsigned count.
  if (size.x <= 0 || size.y <= 0) return cells;
  cells.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) cells.emplace_back(x, y);
  return cells;
}

bool BoundsOf(const std::vector<GridCell>& cells, CellBounds& out) {
  out = {};
  if (cells.empty()) return false;
  // Starts from the first cell, not from zero: the single cell (3, 2) then gives columns 3 to 3
  // and width 1.
  out = {cells[0].x, cells[0].x, cells[0].y, cells[0].y};
  for (const GridCell& c : cells) {
    out.MinX = std::min(out.MinX, c.x);
    out.MaxX = std::max(out.MaxX, c.x);
    out.MinY = std::min(out.MinY, c.y);
    out.MaxY = std::max(out.MaxY, c.y);
  }
  return true;
}

}  // namespace Project::Building

namespace Engine::Json {

Value Codec<Project::Building::GridCell>::Write(const Project::Building::GridCell& c) {
  return Value::array({c.x, c.y});
}

void Codec<Project::Building::GridCell>::Read(const Value& j, Project::Building::GridCell& out, ReadContext& ctx) {
  if (!j.is_array() || j.size() != 2) return ctx.Mismatch("expected a cell [x, y]");
  // Both numbers are read into locals first, so a bad row leaves out unchanged even when the
  // column was good.
  long long x = 0, y = 0;
  constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  {
    // Marks element 0 as the place being read, and ends before element 1 gets its own scope.
    ReadContext::Scope scope(ctx, size_t{0});
    if (!ReadInteger(j[0], lo, hi, x, ctx)) return;
  }
  ReadContext::Scope scope(ctx, size_t{1});
  if (!ReadInteger(j[1], lo, hi, y, ctx)) return;
  out = {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace Engine::Json
