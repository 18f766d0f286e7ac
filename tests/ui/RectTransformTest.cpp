/*
 * Checks how canvas scaling, anchors, pivots and transforms combine into screen rectangles. The
 * screen size is set first and the canvas made after it; the canvas yields a scale factor and a
 * size in canvas units, and elements are placed in those units. ScreenRect then reports pixels
 * with y upwards, so expected values are worked out in canvas units and multiplied by the scale.
 * The scaling and anchor tests run over several resolutions, while the later ones use a single
 * canvas to check transform changes, Refresh and the offset helpers.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "ui/CanvasScaler.h"

namespace uitest {
namespace {

struct ScaleCase {
  int w, h;
  float match;
  // Screen pixels per canvas unit, against a reference of 1080 x 1920.
  float scale;
};

class ScalerTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalerTest, BlendsWidthAndHeightRatiosLogarithmically) {
  const ScaleCase c = GetParam();
  render::Screen::Set(c.w, c.h);
  ui::Canvas* canvas = MakeCanvas(0, c.match);
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  // Size times scale must give back the screen. At 1440 x 3200, matching the width gives 1080 x
  // 2400 units, and matching the height gives 864 x 1920.
  EXPECT_NEAR(canvas->size().x, c.w / c.scale, 0.01f);
  EXPECT_NEAR(canvas->size().y, c.h / c.scale, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ScalerTest,
                         ::testing::Values(ScaleCase{1080, 1920, 0, 1}, ScaleCase{1080, 1920, 1, 1},
                                           ScaleCase{720, 1280, 0, 2.0f / 3}, ScaleCase{720, 1280, 1, 2.0f / 3},
                                           ScaleCase{1440, 3200, 0, 4.0f / 3}, ScaleCase{1440, 3200, 1, 5.0f / 3},
                                           // geometric mean of 4/3 and 5/3
                                           ScaleCase{1440, 3200, 0.5f, 1.490712f}));

// Where an element lands, in canvas units from the canvas's bottom-left, as a function
// of the canvas size.
struct AnchorCase {
  const char* what;
  // size is added to the span between the anchors, so it is the whole size when they coincide and
  // an inset, usually negative, when they are apart.
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  Rect (*expected)(Vec2 canvas);
};

// The first case, traced on the x axis: the width is c.x - 60, and the centre pivot sits at c.x /
// 2 - 10, so the left edge is c.x / 2 - 10 - (c.x - 60) / 2 = 20. In the off-centre case the pivot
// lies 0.25 * 400 = 100 from the left and 0.75 * 200 = 150 from the bottom.
const AnchorCase kAnchorCases[] = {
    {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-60, -80},
     [](Vec2 c) { return Rect{20, 30, c.x - 60, c.y - 80}; }},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100},
     [](Vec2 c) { return Rect{c.x - 210, c.y - 120, 200, 100}; }},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {50, 60}, {100, 80}, [](Vec2) { return Rect{50, 60, 100, 80}; }},
    {"centre, off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {400, 200},
     [](Vec2 c) { return Rect{c.x / 2 - 100, c.y / 2 - 150, 400, 200}; }},
    {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}, [](Vec2 c) { return Rect{0, c.y - 300, c.x, 300}; }},
    {"horizontal band at 25%", {0.1f, 0.25f}, {0.9f, 0.25f}, {0.5f, 0.5f}, {0, 0}, {0, 100},
     [](Vec2 c) { return Rect{c.x * 0.1f, c.y * 0.25f - 50, c.x * 0.8f, 100}; }},
};

struct Resolution {
  int w, h;
};

class AnchorTest : public UiTest, public ::testing::WithParamInterface<Resolution> {};

TEST_P(AnchorTest, ScreenRectsFollowAnchorsPivotAndScale) {
  const Resolution r = GetParam();
  render::Screen::Set(r.w, r.h);
  ui::Canvas* canvas = MakeCanvas(0, 0.5f);
  const float s = canvas->scaleFactor();
  const Vec2 size = canvas->size();
  for (const AnchorCase& c : kAnchorCases) {
    SCOPED_TRACE(c.what);
    // The elements stay on the canvas as siblings, so a case must land correctly whatever was
    // placed before it.
    ui::RectTransform* rt = Place(canvas->gameObject(), c.what, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
    const Rect e = c.expected(size);
    ExpectRectNear(rt->ScreenRect(), {e.x * s, e.y * s, e.w * s, e.h * s}, 0.05f);
  }
}

TEST_P(AnchorTest, NestedElementsUseTheirParentsRectangle) {
  const Resolution r = GetParam();
  render::Screen::Set(r.w, r.h);
  ui::Canvas* canvas = MakeCanvas(0, 0);
  const float s = canvas->scaleFactor();
  const Vec2 c = canvas->size();
  ui::RectTransform* panel = Place(canvas->gameObject(), "Panel", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100});
  // Lower half of the panel, inset 5 on every side.
  ui::RectTransform* half = Place(panel->gameObject(), "Half", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
  // The panel's left edge is at c.x - 210 and its bottom at c.y - 120. An inset of 5 gives c.x -
  // 205 and c.y - 115, with 200 - 10 = 190 across and 50 - 10 = 40 up.
  ExpectRectNear(half->ScreenRect(), {(c.x - 205) * s, (c.y - 115) * s, 190 * s, 40 * s}, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnchorTest, ::testing::Values(Resolution{1080, 1920}, Resolution{720, 1280},
                                                                 Resolution{1440, 3200}));

TEST_F(UiTest, TransformScaleAndRotationApplyAroundThePivot) {
  ui::Canvas* canvas = MakeCanvas();
  ui::RectTransform* rt = Centered(canvas->gameObject(), "Box", {0, 0}, {200, 100});
  rt->pivot = {0, 0};  // bottom-left corner sits at the centre
  rt->gameObject().transform().SetLocalScale({2, 2});
  ExpectRectNear(rt->ScreenRect(), {540, 960, 400, 200});
  // Scale goes back to 1 so that the rotation is checked alone. A quarter turn counter-clockwise
  // about the bottom-left corner sends the 200 side upwards and the 100 side to the left, hence x
  // from 440 to 540.
  rt->gameObject().transform().SetLocalScale({1, 1});
  rt->gameObject().transform().SetLocalRotation(90);
  ExpectRectNear(rt->ScreenRect(), {440, 960, 100, 200});
}

TEST_F(UiTest, RefreshWritesScreenPositionsAndAdoptsTransformMoves) {
  render::Screen::Set(720, 1280);
  ui::Canvas* canvas = MakeCanvas();
  ui::RectTransform* rt = Place(canvas->gameObject(), "Corner", {0, 0}, {0, 0}, {0, 0}, {30, 60}, {90, 90});
  canvas->Refresh();
  // transform().position() reads screen pixels.
  EXPECT_NEAR(rt->gameObject().transform().position().x, 30 * 2.0f / 3, 1e-3f);
  EXPECT_NEAR(rt->gameObject().transform().position().y, 60 * 2.0f / 3, 1e-3f);
  // A move through the Transform (a world-space tween, say) becomes the anchored position.
  rt->gameObject().transform().SetPosition({100, 200});
  canvas->Refresh();
  // Pixels are divided by the 2/3 scale: 100 becomes 150 and 200 becomes 300. The size is
  // untouched by the move, 90 units still being 60 pixels.
  EXPECT_NEAR(rt->anchoredPosition.x, 150, 1e-2f);
  EXPECT_NEAR(rt->anchoredPosition.y, 300, 1e-2f);
  ExpectRectNear(rt->ScreenRect(), {100, 200, 60, 60}, 0.01f);
}

TEST_F(UiTest, OffsetsAndSizeHelpersKeepTheOtherEdge) {
  ui::Canvas* canvas = MakeCanvas();
  ui::RectTransform* rt = Place(canvas->gameObject(), "Box", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  rt->SetOffsetMin({100, 50});
  ExpectRectNear(rt->ScreenRect(), {100, 50, 980, 1870});
  // The right edge moves to 1080 - 80 = 1000 while the left stays at 100, leaving a width of 900.
  rt->SetOffsetMax({-80, 0});
  ExpectRectNear(rt->ScreenRect(), {100, 50, 900, 1870});
  // The anchors span the full 1920, yet 500 is the final height, not an amount added to that span.
  rt->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, 500);
  EXPECT_NEAR(rt->rect().h, 500, 1e-3f);
}

}  // namespace
}  // namespace uitest
