#pragma once
// Children in cells of cellSize, filled row by row from the upper left; the block of
// cells is aligned by childAlignment. Columns: as many as fit (Flexible), or fixed.
#include "engine/Math.h"
#include "ui/LayoutGroup.h"

namespace ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  engine::Vec2 cellSize{100, 100};
  engine::Vec2 spacing{};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  float PreferredSize(int axis) const override;
  // Columns for `count` children in a rectangle `innerWidth` wide (at least 1).
  int ColumnCount(int count, float innerWidth) const;

 protected:
  void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) override;
  void HashSettings(Hash& h) const override;

 private:
  mutable std::vector<RectTransform*> measure_;
};

}  // namespace ui
