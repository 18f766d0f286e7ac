/*
 * Resizes the element's RectTransform per axis to the minimum or preferred size that LayoutUtility
 * reports, leaving unconstrained axes alone.
 */
#include "ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "ui/LayoutUtility.h"
#include "ui/RectTransform.h"

namespace ui {

void ContentSizeFitter::Apply() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  const FitMode modes[2] = {horizontalFit, verticalFit};
  // Width goes first: the height is queried after it is set, since wrapping content can get taller
  // when narrower.
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    const float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                       : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  }
}

}  // namespace ui
