/*
 * Checks the geometry the UI pass emits, by drawing into a DrawList and reading its vertices and
 * batches. A test builds canvases, calls DrawFrame, and looks at the bounds, colours or clip
 * rectangles that result. The list is cleared at the start of a frame, so what is read belongs to
 * the last one only. Element positions and pointer input have y upwards, whereas the drawn
 * vertices have it downwards.
 */
#include <algorithm>

#include "UiTestSupport.h"
#include "render/DrawList.h"
#include "render/DrawPass.h"
#include "render/Font.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/RectMask2D.h"
#include "ui/UIRenderPass.h"

namespace uitest {
namespace {

// Draws the UI into a draw list the way the renderer's screen pass does (target
// pixels, y down) and reads back the geometry.
class RenderPassTest : public UiTest {
 public:
  void DrawFrame() {
    list.Clear();
    const float h = static_cast<float>(render::Screen::height());
    // The transform keeps x and maps y to h - y: on a 1280-tall screen, a top edge at 200 lands on
    // 1080.
    render::DrawPass pass(list, render::SpriteAtlas::Default(), render::Font::Default(), {1, 0, 0, -1, 0, h},
                          {static_cast<float>(render::Screen::width()), h});
    ui::UIRenderPass::Draw(world, pass);
  }
  // Bounds of every vertex drawn, in target pixels (top-left origin).
  Rect Bounds() const {
    const auto& v = list.vertices();
    if (v.empty()) return {};
    // Seeded from a real vertex, since starting at zero would stretch the bounds to the target's
    // corner.
    float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
    for (const auto& p : v) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  render::DrawList list;
};

TEST_F(RenderPassTest, ElementsLandWhereTheirRectanglesAre) {
  render::Screen::Set(720, 1280);
  ui::Canvas* canvas = MakeCanvas();
  Place(canvas->gameObject(), "Corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {150, 300});
  DrawFrame();
  // 2/3 scale; the bottom-left corner is the target's bottom row.
  ExpectRectNear(Bounds(), {0, 1280 - 200, 100, 200}, 0.05f);
}

TEST_F(RenderPassTest, RadialFillDrawsOnlyItsPart) {
  ui::Canvas* canvas = MakeCanvas();
  ui::Image* timer = Centered(canvas->gameObject(), "Timer", {}, {100, 100})->gameObject().GetComponent<ui::Image>();
  timer->type = ui::Image::Type::Filled;
  timer->fillOrigin = 2;  // top, clockwise: the upper-right quarter
  timer->fillAmount = 0.25f;
  DrawFrame();
  // The quarter spans x 540..590 and y 960..1010 with y upwards; flipped, its top is 1920 - 1010 =
  // 910.
  ExpectRectNear(Bounds(), {540, 910, 50, 50}, 0.05f);
  timer->fillAmount = 0;
  DrawFrame();
  EXPECT_TRUE(list.vertices().empty());
}

TEST_F(RenderPassTest, PressedButtonDrawsLowerAndInvisibleGroupsDrawNothing) {
  ui::Canvas* canvas = MakeCanvas();
  ui::Button* b = ui::UIFactory::CreateButton(canvas->gameObject(), "Play", "", {400, 140});
  DrawFrame();
  const Rect up = Bounds();
  // The pointer stays down while the next frame is drawn, as the shift exists only during the
  // press.
  Down({540, 960});
  DrawFrame();
  const Rect pressed = Bounds();
  EXPECT_NEAR(pressed.y - up.y, 6, 1e-3f);  // y grows downwards in target pixels
  // An equal height shows that the button moved as a whole and was not squashed.
  EXPECT_NEAR(pressed.h, up.h, 1e-3f);
  Up({540, 960});
  b->gameObject().AddComponent<ui::CanvasGroup>()->alpha = 0;
  DrawFrame();
  EXPECT_TRUE(list.vertices().empty());
}

TEST_F(RenderPassTest, CanvasesDrawInSortingOrderAndMasksClip) {
  // The front canvas is made first, so creation order alone would draw the two the wrong way
  // round.
  ui::Canvas* front = MakeCanvas(2, 0, "Front");
  ui::Canvas* back = MakeCanvas(1, 0, "Back");
  Centered(front->gameObject(), "Red", {}, {100, 100})->gameObject().GetComponent<ui::Image>()->color = {1, 0, 0, 1};
  ui::RectTransform* holder = Centered(back->gameObject(), "Holder", {}, {200, 200});
  holder->gameObject().GetComponent<ui::Image>()->color = {0, 0, 1, 1};
  holder->gameObject().AddComponent<ui::RectMask2D>();
  Centered(holder->gameObject(), "Wide", {}, {1000, 50});
  DrawFrame();
  // Four vertices for each of the three images. This must be an ASSERT, because front() and back()
  // on an empty vector are undefined.
  ASSERT_GE(list.vertices().size(), 12u);
  EXPECT_EQ(list.vertices().front().b, 255);  // the back canvas first
  EXPECT_EQ(list.vertices().back().r, 255);   // the front canvas last
  bool sawClip = false;
  for (const auto& batch : list.batches())
    if (batch.clipped && batch.indexCount > 0) {
      sawClip = true;
      // The holder's 200 x 200 square, not the 1000-wide child, sets the clip. Being centred on
      // the screen, it has the same y range, 860..1060, before and after the flip.
      ExpectRectNear(batch.clip, {440, 860, 200, 200}, 0.5f);
    }
  // Without this the test would pass when no batch is clipped, as the loop would check nothing.
  EXPECT_TRUE(sawClip);
}

}  // namespace
}  // namespace uitest
