/*
 * Places children in equal cells and reports the size the grid needs. PreferredSize and Arrange
 * both get their columns from ColumnCount, capped at the number of children, and derive the rows
 * from that, so the measured height agrees with the arranged rows as long as the width is the
 * same.
 */
#include "ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace ui {

int GridLayoutGroup::ColumnCount(int count, float innerWidth) const {
  const int n = std::max(count, 1);
  const int fixed = std::max(constraintCount, 1);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return fixed;
    case Constraint::FixedRowCount:
      // Rounds up so that no child is left over: 7 children in 3 rows need 3 columns.
      return (n + fixed - 1) / fixed;
    case Constraint::Flexible:
      break;
  }
  const float step = cellSize.x + spacing.x;
  // Cells that do not advance would make the division below meaningless, so all children go in one
  // row.
  if (step <= 0) return n;
  // The last column needs no spacing after it, so one spacing is added to the width: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The small constant keeps an exact fit
  // from being rounded down.
  return std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x + 0.001f) / step)));
}

void GridLayoutGroup::HashSettings(Hash& h) const {
  h.Add(&cellSize, sizeof cellSize);
  h.Add(&spacing, sizeof spacing);
  h.Add(static_cast<float>(constraint));
  h.Add(static_cast<float>(constraintCount));
}

float GridLayoutGroup::PreferredSize(int axis) const {
  CollectChildren(measure_);
  const int n = static_cast<int>(measure_.size());
  const RectTransform* self = gameObject().GetComponent<RectTransform>();
  const float innerW = (self ? self->rect().w : 0) - padding.horizontal();
  // Flexible columns follow from the current width, so that width itself is the answer on this
  // axis.
  if (axis == 0 && constraint == Constraint::Flexible) return self ? self->rect().w : 0;
  const int cols = std::min(ColumnCount(n, innerW), std::max(n, 1));
  const int rows = n > 0 ? (n + cols - 1) / cols : 0;
  if (axis == 0) return padding.horizontal() + cols * cellSize.x + std::max(cols - 1, 0) * spacing.x;
  // Without children there are no rows, and the height is just the padding.
  return padding.vertical() + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

void GridLayoutGroup::Arrange(RectTransform& self, const std::vector<RectTransform*>& children) {
  const int n = static_cast<int>(children.size());
  // Also keeps `cols` from being 0 in the division below.
  if (n == 0) return;
  const engine::Rect r = self.rect();
  const float innerW = r.w - padding.horizontal(), innerH = r.h - padding.vertical();
  // The cap makes the aligned block only as wide as the occupied columns: 2 children with 5 fixed
  // columns are aligned as a block of 2.
  const int cols = std::min(ColumnCount(n, innerW), n);
  const int rows = (n + cols - 1) / cols;
  const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
  const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  // The free space is shared out by the alignment factor: 400 inside, a block of 320 and a factor
  // of 0.5 shift the block by 40.
  const float x0 = padding.left + (innerW - blockW) * AlignmentOnAxis(0);
  const float y0 = padding.top + (innerH - blockH) * AlignmentOnAxis(1);
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 5 lands in column 2, row 1, both counted from 0.
    const int col = i % cols, row = i / cols;
    SetChild(*children[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
             cellSize.x, cellSize.y);
  }
}

}  // namespace ui
