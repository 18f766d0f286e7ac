/*
 * Checks the polygon that BuildFillPolygon makes for a partly filled rectangle, with no canvas or
 * drawing involved. One table drives the shape checks: for each case the polygon must have the
 * expected area, hold two probe points, leave out two others, and carry texture coordinates that
 * agree with its points. Two further tests cover amounts of zero or less and the steady growth of
 * a radial fill.
 */
#include <gtest/gtest.h>

#include "ui/FillGeometry.h"

namespace {

using engine::Rect;
using engine::Vec2;
using ui::FillMethod;

struct FillCase {
  const char* what;
  Rect rect;
  ui::FillSpec fill;
  // Kept apart from the fill amount because the two can differ: an amount of 1.7 still expects a
  // fraction of 1.
  float areaFraction;
  Vec2 inside[2];   // in 0..1 of the rectangle
  Vec2 outside[2];
};

// n is not clamped, so a probe can lie off the rectangle: {-0.1, 0.5} in the wide one becomes
// (-10, 70). y grows upwards, so n.y near 1 is the top.
Vec2 At(const Rect& r, Vec2 n) { return {r.x + n.x * r.w, r.y + n.y * r.h}; }

TEST(FillGeometryTest, PolygonCoversTheFilledPart) {
  const Rect sq{-50, -50, 100, 100};
  // Off the origin and twice as wide as tall, so a dropped offset or swapped sides show up. It
  // also pins how radial amounts map to angles: an eighth from the right must end at the corner, a
  // triangle of 100 * 50 / 2 = 2500 out of 20000, where a true 45 degree sweep would cover 3750.
  const Rect wide{10, 20, 200, 100};
  const FillCase cases[] = {
      {"radial quarter from the top, clockwise", sq, {FillMethod::Radial360, 2, true, 0.25f}, 0.25f,
       {{0.6f, 0.9f}, {0.9f, 0.6f}}, {{0.4f, 0.9f}, {0.9f, 0.4f}}},
      {"radial quarter from the bottom, clockwise", sq, {FillMethod::Radial360, 0, true, 0.25f}, 0.25f,
       {{0.4f, 0.1f}, {0.1f, 0.4f}}, {{0.6f, 0.1f}, {0.1f, 0.6f}}},
      {"radial half from the bottom, counter-clockwise", sq, {FillMethod::Radial360, 0, false, 0.5f}, 0.5f,
       {{0.9f, 0.1f}, {0.9f, 0.9f}}, {{0.1f, 0.1f}, {0.1f, 0.9f}}},
      {"radial half from the left, clockwise", sq, {FillMethod::Radial360, 3, true, 0.5f}, 0.5f,
       {{0.1f, 0.9f}, {0.9f, 0.9f}}, {{0.1f, 0.1f}, {0.9f, 0.1f}}},
      {"radial full", wide, {FillMethod::Radial360, 1, true, 1}, 1, {{0.05f, 0.05f}, {0.95f, 0.95f}}, {{-0.1f, 0.5f}, {0.5f, 1.1f}}},
      {"radial eighth reaches the corner of a wide rect", wide, {FillMethod::Radial360, 1, false, 0.125f}, 0.125f,
       {{0.9f, 0.6f}, {0.95f, 0.9f}}, {{0.5f, 0.4f}, {0.6f, 0.95f}}},
      {"three quarters is not convex", sq, {FillMethod::Radial360, 2, true, 0.75f}, 0.75f,
       {{0.9f, 0.1f}, {0.1f, 0.1f}}, {{0.4f, 0.9f}, {0.1f, 0.6f}}},
      {"horizontal 0.3 from the left", wide, {FillMethod::Horizontal, 0, true, 0.3f}, 0.3f,
       {{0.29f, 0.5f}, {0.01f, 0.99f}}, {{0.31f, 0.5f}, {0.9f, 0.5f}}},
      {"horizontal 0.3 from the right", wide, {FillMethod::Horizontal, 1, true, 0.3f}, 0.3f,
       {{0.71f, 0.5f}, {0.99f, 0.01f}}, {{0.69f, 0.5f}, {0.1f, 0.5f}}},
      {"vertical 0.3 from the top", wide, {FillMethod::Vertical, 1, true, 0.3f}, 0.3f,
       {{0.5f, 0.71f}, {0.1f, 0.99f}}, {{0.5f, 0.69f}, {0.5f, 0.1f}}},
      {"amount above 1 is full", wide, {FillMethod::Horizontal, 0, true, 1.7f}, 1,
       {{0.99f, 0.5f}, {0.01f, 0.5f}}, {{1.01f, 0.5f}, {-0.01f, 0.5f}}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    ui::FillPolygon p = ui::BuildFillPolygon(c.rect, c.fill);
    EXPECT_NEAR(p.Area(), c.areaFraction * c.rect.w * c.rect.h, 1e-4f * c.rect.w * c.rect.h);
    for (Vec2 n : c.inside) EXPECT_TRUE(p.Contains(At(c.rect, n))) << n.x << "," << n.y;
    for (Vec2 n : c.outside) EXPECT_FALSE(p.Contains(At(c.rect, n))) << n.x << "," << n.y;
    // Texture coordinates are the points' position in the rectangle.
    for (int i = 0; i < p.count; ++i) {
      const Vec2 uv = p.uv[static_cast<size_t>(i)];
      const Vec2 pt = p.points[static_cast<size_t>(i)];
      EXPECT_NEAR(pt.x, c.rect.x + uv.x * c.rect.w, 1e-3f);
      EXPECT_NEAR(pt.y, c.rect.y + uv.y * c.rect.h, 1e-3f);
    }
  }
}

TEST(FillGeometryTest, NothingAtZero) {
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    EXPECT_EQ(ui::BuildFillPolygon({0, 0, 10, 10}, {m, 0, true, 0}).count, 0);
    EXPECT_EQ(ui::BuildFillPolygon({0, 0, 10, 10}, {m, 0, true, -1}).count, 0);
  }
}

TEST(FillGeometryTest, RadialAreaGrowsWithTheAmount) {
  float previous = 0;
  for (int i = 1; i <= 40; ++i) {
    // Steps of 1/40 of a turn, 9 degrees, carry the sweep past all four corners.
    const float area = ui::BuildFillPolygon({0, 0, 100, 100}, {FillMethod::Radial360, 0, true, i / 40.0f}).Area();
    EXPECT_GT(area, previous) << i;
    previous = area;
  }
  EXPECT_NEAR(previous, 10000, 1e-1f);
}

}  // namespace
