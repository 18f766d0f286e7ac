/*
 * Finds the axis-aligned rectangle around a transformed one by checking all four corners, since
 * under rotation any of them can be the outermost.
 */
#include "ui/CanvasWalker.h"

namespace ui {

engine::Rect ScreenBounds(const engine::Affine2& m, const engine::Rect& r) {
  const engine::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                             m.Apply({r.x + r.w, r.y + r.h})};
  engine::Vec2 lo = c[0], hi = c[0];
  for (const auto& p : c) {
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace ui
