#pragma once
// A cell of a build grid: column x from the left, row y from the bottom, both from 0.
// (-1, -1) is the answer for points outside a grid. Written in data files as [x, y].
#include <vector>

#include "engine/store/json_codec.h"

namespace Project::Building {

struct GridCell {
  int x = 0;
  int y = 0;
  constexpr GridCell() = default;
  constexpr GridCell(int x_, int y_) : x(x_), y(y_) {}
  constexpr GridCell operator+(GridCell o) const { return {x + o.x, y + o.y}; }
  constexpr bool operator==(const GridCell&) const = default;
  static constexpr GridCell Outside() { return {-1, -1}; }
};

/// Smallest and largest column and row of a set of cells.
struct CellBounds {
  int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  int Width() const { return MaxX - MinX + 1; }
  int Height() const { return MaxY - MinY + 1; }
};
/// The bounds of the cells; false (and zero bounds) for no cells.
bool BoundsOf(const std::vector<GridCell>& cells, CellBounds& out);

/// The cells of a width x height rectangle from (0, 0), in row order: (0,0), (1,0) ... (w-1,h-1).
std::vector<GridCell> RectangleCells(GridCell size);

}  // namespace Project::Building

namespace Engine::Json {
template <>
struct Codec<Project::Building::GridCell> {
  static Value Write(const Project::Building::GridCell& c);
  static void Read(const Value& j, Project::Building::GridCell& out, ReadContext& ctx);
  /// A range applies to the column and the row alike.
  static bool CheckRange(const Project::Building::GridCell& c, double min, double max, ReadContext& ctx) {
    return Engine::Json::CheckRange(std::vector<int>{c.x, c.y}, min, max, ctx);
  }
};
}  // namespace Engine::Json
