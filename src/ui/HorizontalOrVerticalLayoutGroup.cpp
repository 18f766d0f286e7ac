/*
 * Measures the children and places them along one main axis, while each child is sized and aligned
 * separately on the other. PreferredSize and Arrange both take lengths from ChildSize, so they
 * count a child in the same way. Axis 0 is width and axis 1 is height throughout.
 */
#include "ui/HorizontalOrVerticalLayoutGroup.h"

#include <cmath>

#include "ui/LayoutUtility.h"
#include "ui/RectTransform.h"

namespace ui {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& c, int axis) const {
  if (controls(axis)) return LayoutUtility::GetPreferredSize(c, axis);
  const engine::Rect r = c.rect();
  return axis == 0 ? r.w : r.h;
}

void HorizontalOrVerticalLayoutGroup::HashSettings(Hash& h) const {
  h.Add(spacing);
  h.Add(childControlWidth);
  h.Add(childControlHeight);
  h.Add(childForceExpandWidth);
  h.Add(childForceExpandHeight);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
  CollectChildren(measure_);
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  float total = 0;
  for (const RectTransform* c : measure_) {
    const float s = ChildSize(*c, axis);
    total = axis == mainAxis() ? total + s : std::fmax(total, s);
  }
  // Gaps lie only between children: sizes 10, 20 and 30 with spacing 5 and padding 4 give 4 + 60 +
  // 10 = 74 on the main axis, but 4 + 30 = 34 across it.
  if (axis == mainAxis() && measure_.size() > 1) total += spacing * static_cast<float>(measure_.size() - 1);
  return pad + total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self, const std::vector<RectTransform*>& children) {
  if (children.empty()) return;
  const engine::Rect r = self.rect();
  const int m = mainAxis(), x = 1 - m;
  const float inner[2] = {r.w - padding.horizontal(), r.h - padding.vertical()};
  const float start[2] = {padding.left, padding.top};

  float total = spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* c : children) total += ChildSize(*c, m);
  const float free = inner[m] - total;
  // With 100 inside and children of 20 and 30 spaced 10 apart, free is 40: expanding adds 20 to
  // each slot, otherwise the whole block shifts by 40 times the alignment. Overflowing children
  // start at the padding edge.
  const float share = expands(m) && free > 0 ? free / static_cast<float>(children.size()) : 0;
  float pos = start[m] + (share > 0 || free <= 0 ? 0 : free * AlignmentOnAxis(m));

  for (RectTransform* c : children) {
    float size[2], at[2];
    const float own = ChildSize(*c, m);
    const float slot = own + share;
    size[m] = controls(m) ? slot : own;
    at[m] = pos + (slot - size[m]) * AlignmentOnAxis(m);
    pos += slot + spacing;

    if (controls(x)) {
      const float pref = LayoutUtility::GetPreferredSize(*c, x);
      size[x] = expands(x) ? inner[x] : std::fmin(pref, inner[x]);
      // The minimum comes last and so beats the inner size: preferred 80, inner 50 and minimum 60
      // give 60.
      size[x] = std::fmax(size[x], LayoutUtility::GetMinSize(*c, x));
    } else {
      size[x] = ChildSize(*c, x);
    }
    at[x] = start[x] + (inner[x] - size[x]) * AlignmentOnAxis(x);
    SetChild(*c, at[0], at[1], size[0], size[1]);
  }
}

}  // namespace ui
