/*
 * Arranges children in equal cells and reports how much room they need. GridShape is the shared
 * step: both the preferred size and the placement take their column and row counts from it, so
 * they agree for the same children and rectangle. Placement then aligns the whole block inside the
 * padding and derives each child's cell from its index.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Engine {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
  columns = rows = 0;
  if (count <= 0) return;
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  auto fitting = [](float inner, float cell, float spacing) {
    float step = cell + spacing;
    // n cells need only n - 1 gaps, so one spacing is added before dividing: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small epsilon keeps rounding from losing a
    // cell that fits exactly, and the minimum of 1 keeps ceilDiv from dividing by zero.
    return step > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing + 1e-3f) / step))) : 1;
  };
  RectTransform* self = Self();
  Vector2 size = self ? self->Size() : Vector2{};
  const RectOffset& pad = Padding();
  switch (_constraint) {
    case GridConstraint::FixedColumnCount:
      columns = std::min(_constraintCount, count);
      rows = ceilDiv(count, _constraintCount);
      break;
    case GridConstraint::FixedRowCount:
      rows = std::min(_constraintCount, count);
      columns = ceilDiv(count, _constraintCount);
      break;
    case GridConstraint::Flexible:
      if (_startAxis == RectAxis::Horizontal) {
        columns = std::min(count, fitting(size.x - pad.Horizontal(), _cellSize.x, _spacing.x));
        rows = ceilDiv(count, columns);
      } else {
        rows = std::min(count, fitting(size.y - pad.Vertical(), _cellSize.y, _spacing.y));
        columns = ceilDiv(count, rows);
      }
      break;
  }
}

// In flexible mode the counts come from the current rectangle, so the preferred height can change
// with the width.
float GridLayoutGroup::PreferredSize(RectAxis axis) const {
  int columns = 0, rows = 0;
  GridShape(static_cast<int>(LayoutChildren().size()), columns, rows);
  if (axis == RectAxis::Horizontal)
    return Padding().Horizontal() + (columns > 0 ? columns * _cellSize.x + (columns - 1) * _spacing.x : 0);
  return Padding().Vertical() + (rows > 0 ? rows * _cellSize.y + (rows - 1) * _spacing.y : 0);
}

void GridLayoutGroup::ApplyLayout() {
  RectTransform* self = Self();
  if (!self) return;
  auto children = LayoutChildren();
  int count = static_cast<int>(children.size());
  int columns = 0, rows = 0;
  GridShape(count, columns, rows);
  // With no children columns and rows are both 0, and the index arithmetic below would divide by
  // them.
  if (count == 0) return;
  Vector2 size = self->Size();
  const RectOffset& pad = Padding();
  Vector2 block{columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y};
  Vector2 inner{size.x - pad.Horizontal(), size.y - pad.Vertical()};
  Vector2 align = AlignmentFraction(ChildAlignment());
  Vector2 start{pad.Left + (inner.x - block.x) * align.x, pad.Top + (inner.y - block.y) * align.y};
  for (int i = 0; i < count; ++i) {
    // With 3 columns filled row by row, child 4 lands in column 1, row 1.
    int col = _startAxis == RectAxis::Horizontal ? i % columns : i / rows;
    int row = _startAxis == RectAxis::Horizontal ? i / columns : i % rows;
    Vector2 at{start.x + col * (_cellSize.x + _spacing.x), start.y + row * (_cellSize.y + _spacing.y)};
    PlaceChild(*children[static_cast<size_t>(i)], at, _cellSize);
  }
}

}  // namespace Engine
