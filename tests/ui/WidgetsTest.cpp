/*
 * Exercises the slider, toggle, toggle group, best-fit text, event and canvas group through the
 * same calls a game would make. The slider and toggle fixtures build their widgets on a fresh
 * canvas in SetUp, then send pointer input through the event system, so hit testing and layout are
 * covered along with the widget logic. Listeners record what was notified, which lets the tests
 * tell a notifying change from a silent one. The text, event and canvas group tests call their
 * objects directly, without pointer input.
 */
#include "UiTestSupport.h"
#include "render/Font.h"
#include "ui/Text.h"
#include "ui/CanvasGroup.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"
#include "ui/UIEvent.h"

namespace uitest {
namespace {

// A 600 x 40 slider in the middle of a 1080 x 1920 screen: x 240..840.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    slider = ui::UIFactory::CreateSlider(canvas->gameObject(), "Volume", {600, 40}, false);
    // The range is set before the listener is added, so changes and last only record what the test
    // itself causes.
    slider->SetMaxValue(10);
    slider->onValueChanged.AddListener([this](float v) {
      ++changes;
      last = v;
    });
  }
  // Turns a fraction of the slider's width into a screen point on its centre line: 0.25 gives x =
  // 240 + 150 = 390. Fractions below 0 or above 1 land beyond the ends.
  static Vec2 At(float fraction) { return {240 + 600 * fraction, 960}; }
  ui::Canvas* canvas = nullptr;
  ui::Slider* slider = nullptr;
  int changes = 0;
  float last = -1;
};

// pressAt and dragTo are fractions for At(), while afterPress and afterDrag are slider values from
// 0 to 10. Right to left mirrors the fraction, so a press at 0.25 gives (1 - 0.25) * 10 = 7.5.
// With whole numbers, 0.33 gives 3.3, which rounds to 3, and 0.66 gives 6.6, which rounds to 7.
struct SliderCase {
  const char* what;
  ui::Slider::Direction direction;
  bool wholeNumbers;
  float pressAt, dragTo;
  float afterPress, afterDrag;
};

TEST_F(SliderTest, PressJumpsAndDragFollowsThePointer) {
  using D = ui::Slider::Direction;
  const SliderCase cases[] = {
      {"left to right", D::LeftToRight, false, 0.25f, 0.75f, 2.5f, 7.5f},
      {"past the end clamps", D::LeftToRight, false, 0.5f, 1.4f, 5, 10},
      {"before the start clamps", D::LeftToRight, false, 0.5f, -0.3f, 5, 0},
      {"right to left", D::RightToLeft, false, 0.25f, 0.9f, 7.5f, 1},
      {"whole numbers round", D::LeftToRight, true, 0.33f, 0.66f, 3, 7},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.what);
    slider->direction = c.direction;
    slider->wholeNumbers = c.wholeNumbers;
    // All cases share one slider, so the value is reset silently to keep last free of the reset.
    slider->SetValueWithoutNotify(0);
    Down(At(c.pressAt));
    EXPECT_NEAR(slider->value(), c.afterPress, 1e-3f);
    Move(At((c.pressAt + c.dragTo) / 2));
    Move(At(c.dragTo));
    Up(At(c.dragTo));
    EXPECT_NEAR(slider->value(), c.afterDrag, 1e-3f);
    EXPECT_NEAR(last, c.afterDrag, 1e-3f);
  }
}

TEST_F(SliderTest, FillFollowsTheValueAndRangeChangesClamp) {
  slider->SetValue(4);
  EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.4f, 1e-5f);
  // Drops the notification from SetValue(4), so the count below belongs to the range change alone.
  // Lowering the maximum to 1 clamps 4 to 1 and notifies once.
  changes = 0;
  slider->SetMaxValue(1);  // the progress bar turned into a boss health bar
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(slider->fillRect->anchorMax.x, 1, 1e-5f);
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(slider->normalizedValue(), 0.5f, 1e-5f);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresDrags) {
  slider->interactable = false;
  Drag(At(0.1f), At(0.9f));
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(changes, 0);
}

class ToggleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    a = ui::UIFactory::CreateToggle(canvas->gameObject(), "Music", "Music");
    b = ui::UIFactory::CreateToggle(canvas->gameObject(), "Sound", "Sound");
    // The toggles sit 600 units apart so that a tap on one cannot land on the other.
    a->rectTransform()->anchoredPosition = {0, 300};
    b->rectTransform()->anchoredPosition = {0, -300};
  }
  // Taps the child named Background, which must exist because the result of FindChild is
  // dereferenced directly.
  void Click(ui::Toggle* t) { events->Tap(*t->rectTransform()->gameObject().FindChild("Background")); }
  ui::Canvas* canvas = nullptr;
  ui::Toggle *a = nullptr, *b = nullptr;
};

TEST_F(ToggleTest, ClickFlipsAndNotifies) {
  std::vector<bool> seen;
  a->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Click(a);
  Click(a);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  ui::Graphic* check = a->graphic.get();
  a->SetIsOn(true);
  EXPECT_EQ(check->rendererColor().a, 1);
  a->SetIsOnWithoutNotify(false);
  EXPECT_EQ(check->rendererColor().a, 0);
  // Two clicks and SetIsOn(true) make three entries; the silent switch-off adds none.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
  auto* group = canvas->gameObject().AddComponent<ui::ToggleGroup>();
  a->SetGroup(group);
  b->SetGroup(group);
  Click(a);
  EXPECT_TRUE(a->isOn());
  Click(b);
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  Click(b);  // the one that is on cannot be clicked off
  EXPECT_TRUE(b->isOn());
  // With switching off allowed, the same click that was refused above now leaves the group with
  // nothing on.
  group->allowSwitchOff = true;
  Click(b);
  EXPECT_FALSE(b->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, BestFitTextFitsItsBox) {
  const render::Font& font = render::Font::Default();
  if (!font.available()) GTEST_SKIP() << "no game font on this machine: " << font.error();
  ui::Canvas* canvas = MakeCanvas();
  ui::Text* t = ui::UIFactory::CreateText(canvas->gameObject(), "Label", "COLLECT 1,000 STARS", {300, 60});
  // Overflow keeps the text from wrapping, so the width has to be met by shrinking the font.
  t->horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 10;
  t->resizeTextMaxSize = 200;
  const float size = t->EffectiveFontSize({300, 60});
  EXPECT_GE(size, 10);
  // Staying below the maximum of 200 shows that the box, not the upper limit, decided the size.
  EXPECT_LT(size, 200);
  const Vec2 m = font.Measure(t->text, size);
  EXPECT_LE(m.x, 300 + 0.5f);
  EXPECT_LE(m.y, 60 + 0.5f);
  // A box twice as large allows a larger size.
  EXPECT_GT(t->EffectiveFontSize({600, 120}), size);
  t->resizeTextForBestFit = false;
  EXPECT_EQ(t->EffectiveFontSize({300, 60}), t->fontSize);
}

TEST(UIEventTest, RemovalDuringInvokeSkipsTheRemovedListener) {
  ui::UIEvent<int> ev;
  int sum = 0, second = -1;
  ev.AddListener([&](int v) {
    sum += v;
    // second is captured by reference, so by the time Invoke runs it holds the id assigned below,
    // not -1.
    ev.RemoveListener(second);
  });
  second = ev.AddListener([&](int v) { sum += 100 * v; });
  ev.Invoke(1);
  // The sum would be 101 if the removed listener still ran.
  EXPECT_EQ(sum, 1);
  EXPECT_EQ(ev.listenerCount(), 1u);
}

TEST_F(UiTest, NestedCanvasGroupsCombine) {
  ui::Canvas* canvas = MakeCanvas();
  ui::RectTransform* outer = Centered(canvas->gameObject(), "Outer", {}, {500, 500});
  ui::RectTransform* inner = Centered(outer->gameObject(), "Inner", {}, {200, 200});
  ui::RectTransform* leaf = Centered(inner->gameObject(), "Leaf", {}, {100, 100});
  auto* g1 = outer->gameObject().AddComponent<ui::CanvasGroup>();
  auto* g2 = inner->gameObject().AddComponent<ui::CanvasGroup>();
  g1->alpha = 0.5f;
  g2->alpha = 0.4f;
  g1->interactable = false;
  ui::CanvasGroup::State s = ui::CanvasGroup::Combined(leaf->gameObject());
  // Alphas multiply down the hierarchy, 0.5 * 0.4 = 0.2, and one non-interactable ancestor is
  // enough to disable the leaf.
  EXPECT_NEAR(s.alpha, 0.2f, 1e-6f);
  EXPECT_FALSE(s.interactable);
  EXPECT_TRUE(s.blocksRaycasts);
  // Ignoring parents cuts off the outer group, leaving only the inner alpha of 0.4 and its
  // interactable state.
  g2->ignoreParentGroups = true;
  s = ui::CanvasGroup::Combined(leaf->gameObject());
  EXPECT_NEAR(s.alpha, 0.4f, 1e-6f);
  EXPECT_TRUE(s.interactable);
  // A disabled group contributes no alpha and no longer blocks its parents, so the outer 0.5
  // applies again.
  g2->SetEnabled(false);
  EXPECT_NEAR(ui::CanvasGroup::Combined(leaf->gameObject()).alpha, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace uitest
