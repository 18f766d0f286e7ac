/*
 * Builds the visible polygon of a partly filled rectangle. BuildFillPolygon clamps the amount and
 * passes it to Linear or Radial, which append points through Add in 0..1 coordinates; Add stores
 * each one both scaled to the rectangle and unchanged as uv, so a partial fill crops the texture
 * instead of squeezing it.
 */
#include "ui/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace ui {

using engine::Rect;
using engine::Vec2;

float FillPolygon::Area() const {
  float twice = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2& a = points[static_cast<size_t>(i)];
    const Vec2& b = points[static_cast<size_t>((i + 1) % count)];
    twice += a.x * b.y - b.x * a.y;
  }
  // The sum is negative for clockwise points; the absolute value makes the winding irrelevant.
  return std::fabs(twice) * 0.5f;
}

bool FillPolygon::Contains(Vec2 p) const {
  bool inside = false;
  // `j` trails `i` and starts at the last point, so the closing edge is included.
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const Vec2& a = points[static_cast<size_t>(i)];
    const Vec2& b = points[static_cast<size_t>(j)];
    // The first test passes only when the edge's ends lie on different sides of p.y, which also
    // rules out a zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

namespace {
// Adds a point given in 0..1 of the rectangle.
void Add(FillPolygon& poly, const Rect& r, Vec2 n) {
  // Radial adds at most 7 points: the centre, the start, four corners and the end.
  if (poly.count >= FillPolygon::kMaxPoints) return;
  poly.points[static_cast<size_t>(poly.count)] = {r.x + n.x * r.w, r.y + n.y * r.h};
  poly.uv[static_cast<size_t>(poly.count)] = n;
  ++poly.count;
}

// Where the ray from the centre at `angle` leaves the square [-1, 1]^2, mapped to 0..1.
Vec2 SquareEdge(float angle) {
  Vec2 d{std::cos(angle), std::sin(angle)};
  // Dividing by the larger component pushes the direction out to the square's border: 45 degrees
  // gives the corner (1, 1), 0 degrees gives (1, 0.5).
  float m = std::fmax(std::fabs(d.x), std::fabs(d.y));
  return {(d.x / m + 1) * 0.5f, (d.y / m + 1) * 0.5f};
}

void Linear(FillPolygon& poly, const Rect& r, bool horizontal, bool fromEnd, float a) {
  // An amount of 0.25 covers 0 to 0.25, or 0.75 to 1 when filling from the end.
  float lo = fromEnd ? 1 - a : 0, hi = fromEnd ? 1 : a;
  if (horizontal) {
    Add(poly, r, {lo, 0});
    Add(poly, r, {hi, 0});
    Add(poly, r, {hi, 1});
    Add(poly, r, {lo, 1});
  } else {
    Add(poly, r, {0, lo});
    Add(poly, r, {1, lo});
    Add(poly, r, {1, hi});
    Add(poly, r, {0, hi});
  }
}

void Radial(FillPolygon& poly, const Rect& r, int origin, bool clockwise, float a) {
  constexpr float kTwoPi = 2 * engine::kPi;
  static constexpr float kStart[4] = {-0.5f * engine::kPi, 0, 0.5f * engine::kPi, engine::kPi};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = a * kTwoPi;

  // The corners passed by the sweep, in sweep order.
  float along[4];
  for (int i = 0; i < 4; ++i) {
    float corner = engine::kPi * (0.25f + 0.5f * static_cast<float>(i));
    // Angular distance from the start to this corner in the sweep direction, wrapped into one
    // turn. From the bottom going clockwise, the four corners come out as 225, 135, 45 and 315
    // degrees, hence the sort below.
    float rel = std::fmod(dir * (corner - start), kTwoPi);
    along[i] = rel < 0 ? rel + kTwoPi : rel;
  }
  std::sort(along, along + 4);

  Add(poly, r, {0.5f, 0.5f});
  Add(poly, r, SquareEdge(start));
  // Half a turn clockwise from the bottom passes the corners at 45 and 135 degrees, giving five
  // points that outline the left half. The strict comparison leaves out a corner that the end
  // point already covers.
  for (float rel : along)
    if (rel > 0 && rel < sweep) Add(poly, r, SquareEdge(start + dir * rel));
  Add(poly, r, SquareEdge(start + dir * sweep));
}
}  // namespace

FillPolygon BuildFillPolygon(const Rect& rect, const FillSpec& fill) {
  FillPolygon poly;
  const float a = engine::Clamp01(fill.amount);
  if (a <= 0) return poly;
  switch (fill.method) {
    case FillMethod::Horizontal:
      Linear(poly, rect, true, fill.origin == 1, a);
      break;
    case FillMethod::Vertical:
      Linear(poly, rect, false, fill.origin == 1, a);
      break;
    case FillMethod::Radial360:
      Radial(poly, rect, fill.origin, fill.clockwise, a);
      break;
  }
  return poly;
}

}  // namespace ui
