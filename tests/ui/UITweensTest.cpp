/*
 * Drives position, fade and fill tweens by stepping the test world by hand, so elapsed time is
 * exact and no real clock is involved. One test checks values midway and at the end, the other
 * that a tween dies with its target.
 */
#include "UiTestSupport.h"
#include "engine/TweenManager.h"
#include "ui/CanvasGroup.h"
#include "ui/UITweens.h"

namespace uitest {
namespace {

TEST_F(UiTest, UiTweensReachTheirEndValues) {
  ui::Canvas* canvas = MakeCanvas();
  ui::RectTransform* bar = Centered(canvas->gameObject(), "TopBar", {0, 340}, {600, 100});
  auto* image = bar->gameObject().GetComponent<ui::Image>();
  image->type = ui::Image::Type::Filled;
  auto* group = bar->gameObject().AddComponent<ui::CanvasGroup>();
  ui::UITweens::DOAnchorPos(*bar, {0, 0}, 0.5f).SetEase(engine::Ease::Linear);
  ui::UITweens::DOFade(*group, 0, 0.5f);
  ui::UITweens::DOFillAmount(*image, 0.25f, 0.5f);
  ui::UITweens::DOFade(*image, 0.5f, 0.5f);
  // Halfway through the linear 0.5 s move, y has gone from 340 to 170.
  world.Step(0.25f);
  EXPECT_NEAR(bar->anchoredPosition.y, 170, 1e-2f);
  for (int i = 0; i < 4; ++i) world.Step(0.25f);
  EXPECT_EQ(bar->anchoredPosition, (Vec2{0, 0}));
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(image->fillAmount, 0.25f);
  EXPECT_EQ(image->color.a, 0.5f);
}

TEST_F(UiTest, UiTweensStopWhenTheElementIsDestroyed) {
  ui::Canvas* canvas = MakeCanvas();
  ui::RectTransform* bar = Centered(canvas->gameObject(), "Bar", {0, 0}, {600, 100});
  bool completed = false;
  ui::UITweens::DOAnchorPosX(*bar, 300, 1).OnComplete([&] { completed = true; });
  world.Step(0.1f);
  world.DestroyImmediate(&bar->gameObject());
  // Runs to 2.1 s in total, well past the 1 s duration, so a surviving tween would have completed.
  for (int i = 0; i < 20; ++i) world.Step(0.1f);
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace uitest
