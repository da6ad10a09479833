#pragma once
// Children in a grid of equal cells, filled row by row (or column by column), with
// as many columns as fit, or a fixed number of columns or rows.
#include "engine/ui/layout_group.h"

namespace Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 s) { _cellSize = s; }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 s) { _spacing = s; }
  /// Horizontal fills rows first, Vertical fills columns first.
  RectAxis StartAxis() const { return _startAxis; }
  void SetStartAxis(RectAxis a) { _startAxis = a; }
  GridConstraint Constraint() const { return _constraint; }
  void SetConstraint(GridConstraint c) { _constraint = c; }
  /// Columns or rows for the fixed constraints (at least 1).
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int n) { _constraintCount = n < 1 ? 1 : n; }

  /// Columns and rows for `count` children in the current rectangle.
  void GridShape(int count, int& columns, int& rows) const;
  float PreferredSize(RectAxis axis) const override;
  void ApplyLayout() override;

 private:
  Vector2 _cellSize{100, 100};
  Vector2 _spacing;
  RectAxis _startAxis = RectAxis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace Engine
