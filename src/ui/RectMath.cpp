/*
 * Computes bounds and overlaps from the minimum and maximum edges, then converts them back to
 * position and size.
 */
#include "ui/RectMath.h"

#include <cmath>

namespace ui {

engine::Rect TransformedBounds(const engine::Affine2& m, const engine::Rect& r) {
  // Rotation can make any corner the extreme one: a square of side 2 turned by 45 degrees has
  // bounds about 2.83 wide.
  const engine::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                             m.Apply({r.x + r.w, r.y + r.h})};
  engine::Vec2 lo = c[0], hi = c[0];
  for (const auto& p : c) {
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

engine::Rect IntersectRects(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
  const float x1 = std::fmin(a.x + a.w, b.x + b.w), y1 = std::fmin(a.y + a.h, b.y + b.h);
  // Spans 0 to 10 and 15 to 20 give 10 - 15 = -5, clamped to width 0 with x left at 15.
  return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

}  // namespace ui
