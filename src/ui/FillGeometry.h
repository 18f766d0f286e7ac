#pragma once
// The visible part of a Filled image as a polygon, with texture coordinates (0..1 of
// the sprite from its bottom-left). Radial fills sweep around the centre in the
// image's normalised square, so the corners sit at the 45-degree marks whatever the
// aspect ratio; the polygon is a fan around points[0].
#include <array>

#include "engine/Math.h"

namespace ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left.
struct FillSpec {
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;
};

struct FillPolygon {
  static constexpr int kMaxPoints = 8;
  std::array<engine::Vec2, kMaxPoints> points{};
  std::array<engine::Vec2, kMaxPoints> uv{};
  int count = 0;  // 0: nothing visible
  // Area enclosed (shoelace), for checks.
  float Area() const;
  // Whether a point lies inside (even-odd rule).
  bool Contains(engine::Vec2 p) const;
};

FillPolygon BuildFillPolygon(const engine::Rect& rect, const FillSpec& fill);

}  // namespace ui
