#pragma once
// Rectangle helpers shared by the walk, the rect transforms and the scroll view.
#include "engine/Math.h"

namespace ui {

// Axis-aligned bounds of a rectangle after a transform.
engine::Rect TransformedBounds(const engine::Affine2& m, const engine::Rect& r);
// The overlap of two rectangles (zero size when they do not meet).
engine::Rect IntersectRects(const engine::Rect& a, const engine::Rect& b);

}  // namespace ui
