#include "UiTestSupport.h"
#include "ui/Button.h"
#include "ui/ScrollRect.h"

namespace uitest {
namespace {

// A 500 x 500 vertical scroll view centred on the screen (y 710..1210) with ten
// 100-tall rows: 1000 of content, 500 of travel.
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    scroll = ui::UIFactory::CreateScrollView(canvas->gameObject(), "List", {500, 500}, true, 0);
    for (int i = 0; i < 10; ++i) {
      ui::Button* row = ui::UIFactory::CreateButton(scroll->content->gameObject(), "Row" + std::to_string(i), "ROW");
      row->rectTransform()->sizeDelta = {420, 100};
      row->onClick.AddListener([this] { ++clicks; });
    }
    canvas->Refresh();
  }
  float offset() const { return scroll->content->anchoredPosition.y; }
  ui::Canvas* canvas = nullptr;
  ui::ScrollRect* scroll = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, ContentFitsItsRows) {
  EXPECT_NEAR(scroll->content->rect().h, 1000, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // starts at the top
}

struct DragCase {
  const char* what;
  float dy;  // pointer travel after the drag started, up positive
  float offset;
  float normalized;
};

TEST_F(ScrollTest, DragMovesTheContentWithinItsBounds) {
  scroll->inertia = false;
  const DragCase cases[] = {
      {"up by 300", 300, 300, 0.4f},
      {"down past the top clamps", -900, 0, 1},
      {"far up clamps at the bottom", 2000, 500, 0},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    scroll->content->anchoredPosition.y = 0;
    // The drag starts past the threshold; the content follows from there.
    Down({540, 900});
    Move({540, 920});
    for (int i = 1; i <= 6; ++i) Move({540, 920 + c.dy * i / 6});
    Up({540, 920 + c.dy});
    EXPECT_NEAR(offset(), c.offset, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-3f);
    EXPECT_NEAR(scroll->content->anchoredPosition.x, 0, 1e-4f);  // horizontal is off
  }
}

TEST_F(ScrollTest, ReleaseGlidesOnAndStopsAtTheBound) {
  const float dt = 1.0f / 60;
  Down({540, 800});
  for (int i = 1; i <= 5; ++i) {
    Move({540, 800.0f + 30 * i});
    scroll->StepMotion(dt);
  }
  Up({540, 950});
  EXPECT_GT(scroll->velocity.y, 0);
  float last = offset(), lastSpeed = scroll->velocity.y;
  scroll->StepMotion(dt);
  EXPECT_GT(offset(), last);
  EXPECT_LT(scroll->velocity.y, lastSpeed);
  for (int i = 0; i < 600; ++i) scroll->StepMotion(dt);
  EXPECT_LE(offset(), 500 + 1e-3f);
  EXPECT_GE(offset(), 150);
  EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollTest, DraggingFromARowScrollsWithoutClicking) {
  Drag({540, 1100}, {540, 1200}, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(offset(), 50);
  // A small wobble under the threshold is still a tap.
  Down({540, 1100});
  Move({540, 1104});
  Up({540, 1104});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreClippedForInput) {
  // Row 6 lies below the viewport until the list scrolls.
  EXPECT_EQ(events->Tap("Row6"), ui::TapResult::Blocked);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(offset(), 500, 1e-2f);
  EXPECT_EQ(events->Tap("Row6"), ui::TapResult::Tapped);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
