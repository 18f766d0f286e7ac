// The screen kit every screen is built from: counters that count up in real time,
// pill slots that keep clear of each other, panels, scrims and bars.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/menus/kit/Counter.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/ProgressBar.h"
#include "game/menus/kit/Scrim.h"
#include "render/BasicSprites.h"
#include "support/FreshProcess.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace {

using engine::Rect;
using engine::Vec2;
namespace kit = game::kit;
namespace style = kit::style;

// Length of one step in these tests; Run turns a time in seconds into a whole number of these.
constexpr float kFrame = 1.0f / 60;

// A canvas on the fresh process's 1080 x 1920 screen, in a world whose game time is
// stopped, so anything that moves here moves in real time.
class ScreenKitTest : public testing_support::FreshProcessTest {
 protected:
  void SetUp() override {
    events = &ui::EventSystem::Ensure(world);
    canvas = &ui::UIFactory::CreateCanvas(world, "Canvas", 0)->gameObject();
    engine::Time::SetTimeScale(0);
  }
  // Rounds to the nearest whole number of frames: the 0.5 keeps a quotient such as 11.9999 from
  // being cut to 11, so Run(0.2f) is 12 steps of 1/60 s.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
  }
  static Rect ScreenRectOf(const engine::GameObject& go) { return go.GetComponent<ui::RectTransform>()->ScreenRect(); }

  engine::World world;
  ui::EventSystem* events = nullptr;
  engine::GameObject* canvas = nullptr;
};

// --- Counter ---

TEST_F(ScreenKitTest, CounterCountsToTheNewBalanceOverItsTimeInRealTime) {
  // The cases cover a count from zero, a short one of 27 steps, a count downwards and a value long
  // enough to be shortened in the text. Start and end must lie far enough apart for a halfway
  // value that equals neither.
  struct Case {
    int from, to;
    const char* shown;  // the compact number text at the end
  } cases[] = {{0, 250, "250"}, {500, 527, "527"}, {900, 120, "120"}, {0, 12345, "12.3K"}};
  for (const Case& c : cases) {
    kit::CounterParts parts =
        kit::Counter::Build(*canvas, "Stars", render::sprites::kStar, kit::Centred({}, {250, 96}));
    kit::Counter::Show(parts.number, c.from);
    kit::Counter::CountTo(parts.number, c.to);
    auto* counter = parts.number->gameObject().GetComponent<kit::Counter>();
    ASSERT_NE(counter, nullptr);
    Run(style::kCountUpSeconds / 2);
    const int halfway = counter->shown();
    EXPECT_NE(halfway, c.from) << c.from << " -> " << c.to << ": nothing moved with the game time stopped";
    EXPECT_NE(halfway, c.to) << c.from << " -> " << c.to << ": jumped instead of counting";
    // Compares two directions rather than two values: for 900 to 120 both sides are false, for 0
    // to 250 both are true.
    EXPECT_EQ(halfway < c.to, c.from < c.to) << "counted the wrong way";
    // The two halves are rounded to whole frames separately, so one extra frame makes sure the
    // full count time has passed.
    Run(style::kCountUpSeconds / 2 + kFrame);
    // The counter keeps the full number while the text is compact: 12345 here, "12.3K" in the
    // label.
    EXPECT_EQ(counter->shown(), c.to);
    EXPECT_EQ(parts.number->text, c.shown);
    world.Destroy(parts.pill ? &parts.pill->gameObject() : nullptr);
    world.Step(kFrame);
  }
}

// Runs three interruptions on one counter, so the later counts start where the one before ended:
// from 7 to 80, then from 80 to 300.
TEST_F(ScreenKitTest, CounterInterruptions) {
  kit::CounterParts parts =
      kit::Counter::Build(*canvas, "Medals", render::sprites::kMedal, kit::Centred({}, {250, 96}));
  engine::Ref<ui::Text> number = parts.number;
  auto* counter = parts.number->gameObject().GetComponent<kit::Counter>();

  // Show during a count wins: the count never writes again.
  kit::Counter::CountTo(number, 100);
  // The wait has to be shorter than kCountUpSeconds, or the count would be over and there would be
  // nothing left to interrupt.
  Run(0.2f);
  kit::Counter::Show(number, 7);
  Run(style::kCountUpSeconds);
  EXPECT_EQ(number->text, "7");

  // Hidden halfway, the count lands on its value at once.
  kit::Counter::CountTo(number, 80);
  Run(0.2f);
  // Hides the parent, not the number itself, so the counter has to react to becoming inactive
  // through its hierarchy.
  parts.pill->gameObject().SetActive(false);
  // Read without a step in between: the jump to 80 must happen inside SetActive, because no frame
  // follows before the check.
  EXPECT_EQ(counter->shown(), 80);
  EXPECT_EQ(number->text, "80");
  parts.pill->gameObject().SetActive(true);

  // A screen that stops the text's tweens (to write its own text) stops the count for
  // good: hiding the counter later does not overwrite that text.
  kit::Counter::CountTo(number, 300);
  Run(0.2f);
  // Tweens are killed by target, and the count has the text as its target, so this ends it without
  // a call to the counter.
  engine::Tweens().Kill(number.get());
  number->text = "42";
  parts.pill->gameObject().SetActive(false);
  // Unlike the hide above, this one finds no running count to finish, so 300 must not appear.
  EXPECT_EQ(number->text, "42");
}

// Without a Counter on the text there is nothing to animate, so CountTo has to write the value
// directly; no step runs before the check.
TEST_F(ScreenKitTest, ATextWithoutACounterShowsTheValueAtOnce) {
  ui::Text* plain = ui::UIFactory::CreateText(*canvas, "Plain", "", {200, 80});
  kit::Counter::CountTo(plain, 25000);
  EXPECT_EQ(plain->text, "25K");
  kit::Counter::CountTo(engine::Ref<ui::Text>{}, 5);  // a missing part is skipped
}

TEST_F(ScreenKitTest, CounterIconAndNumberKeepTheOrderTheMedalFlightUses) {
  kit::CounterParts parts =
      kit::Counter::Build(*canvas, "MedalCounter", render::sprites::kMedal, kit::Centred({}, {250, 96}));
  ASSERT_NE(parts.pill, nullptr);
  EXPECT_EQ(parts.pill->gameObject().GetChild(0), &parts.icon->gameObject());
  EXPECT_EQ(parts.pill->gameObject().GetChild(1), &parts.number->gameObject());
  // The icon overhangs the pill's left end; the number stays right of the icon.
  const Rect pill = ScreenRectOf(parts.pill->gameObject());
  const Rect icon = ScreenRectOf(parts.icon->gameObject());
  const Rect number = ScreenRectOf(parts.number->gameObject());
  EXPECT_LT(icon.x, pill.x);
  EXPECT_GE(number.x, icon.x + icon.w - 1);
  EXPECT_LE(number.x + number.w, pill.x + pill.w);
}

// --- Pill button ---

TEST_F(ScreenKitTest, PillSlotsKeepClearOfTheLabelAndInsideThePill) {
  struct Case {
    const char* label;
    bool icon, price;
    float width;
  } cases[] = {{"REVIVE", false, true, 600},
               {"REVIVE FREE", true, false, 560},
               {"", true, true, 600},
               {"BUY", true, true, 700},
               {"MULTIPLY", true, false, 620}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.width));
    ui::Button* pill = kit::PillButton::Build(*canvas, "Pill", c.label, kit::Centred({}, {c.width, 150}));
    ui::Text* label = kit::PillButton::LabelOf(*pill);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject().name(), "Text");
    EXPECT_EQ(label->text, c.label);
    // The label exists before the slots do, so adding an icon or a price has to make room beside
    // it; the rects are measured once both slots are in.
    ui::Image* icon = c.icon ? kit::PillButton::AddIcon(*pill, "AdIcon", render::sprites::kGift) : nullptr;
    kit::PriceSlot price =
        c.price ? kit::PillButton::AddPrice(*pill, render::sprites::kMedal, "-2", render::palette::kMedalGold)
                : kit::PriceSlot{};
    EXPECT_EQ(pill->gameObject().GetChild(0), &label->gameObject()) << "the label must stay child 0";

    const Rect body = ScreenRectOf(pill->gameObject());
    const Rect text = ScreenRectOf(label->gameObject());
    auto inside = [&](const Rect& r) {
      EXPECT_GE(r.x, body.x);
      EXPECT_LE(r.x + r.w, body.x + body.w);
    };
    inside(text);
    if (icon) {
      const Rect i = ScreenRectOf(icon->gameObject());
      inside(i);
      EXPECT_GE(text.x, i.x + i.w) << "label over the icon";
    }
    if (price.icon) {
      const Rect i = ScreenRectOf(price.icon->gameObject());
      const Rect a = ScreenRectOf(price.amount->gameObject());
      inside(i);
      inside(a);
      EXPECT_GE(a.x, i.x + i.w) << "amount over its currency icon";
      // With an empty label there is no text the price could cover, so its rect may reach under
      // the price.
      if (*c.label) {
        EXPECT_LE(text.x + text.w, i.x) << "label over the price";
      }
      if (icon) {
        const Rect ad = ScreenRectOf(icon->gameObject());
        EXPECT_GE(i.x, ad.x + ad.w) << "price over the icon";
      }
    }
    world.Destroy(&pill->gameObject());
    world.Step(kFrame);
  }
}

TEST_F(ScreenKitTest, PillLooksGreyWhenNotInteractableAndTapsOnlyWhenItIs) {
  int clicks = 0;
  ui::Button* pill =
      kit::PillButton::Build(*canvas, "BuyButton", "BUY", kit::Centred({}, style::kPillSize), style::kPremium);
  pill->onClick.AddListener([&] { ++clicks; });
  world.Step(kFrame);
  EXPECT_EQ(events->Tap("BuyButton"), ui::TapResult::Tapped);
  EXPECT_EQ(clicks, 1);

  pill->interactable = false;
  world.Step(kFrame);
  EXPECT_EQ(pill->currentState(), ui::Selectable::State::Disabled);
  // Compares the colour that is finally drawn, not a style field; 0.02 per channel is about 5
  // steps of 255.
  const engine::Color shown = pill->targetGraphic->FinalColor(1);
  EXPECT_NEAR(shown.r, style::kMuted.r, 0.02f);
  EXPECT_NEAR(shown.g, style::kMuted.g, 0.02f);
  EXPECT_NEAR(shown.b, style::kMuted.b, 0.02f);
  events->Tap("BuyButton");
  EXPECT_EQ(clicks, 1);
}

// --- Panel, scrim, bars ---

TEST_F(ScreenKitTest, PanelOverAScrimTakesEveryTapMeantForWhatIsBelow) {
  // Placed 600 above the centre, beyond the panel's half height of 380, so at this button's centre
  // the scrim is what has to stop a tap.
  ui::Button* below = kit::PillButton::Build(*canvas, "Below", "X", kit::Centred({0, 600}, style::kPillSize));
  int clicks = 0;
  below->onClick.AddListener([&] { ++clicks; });
  // Created after the button, so it lies above it among the canvas's children; the scrim is
  // likewise built before the panel to stay behind it.
  engine::GameObject& screen = ui::UIFactory::CreateElement(*canvas, "Screen")->gameObject();
  screen.GetComponent<ui::RectTransform>()->Stretch();
  kit::Scrim::Build(screen);
  kit::PanelParts panel = kit::Panel::Build(screen, "Panel", kit::Centred({}, {900, 760}), "SHOP", style::kSecondary);
  world.Step(kFrame);

  ASSERT_NE(panel.title, nullptr);
  EXPECT_EQ(panel.title->text, "SHOP");
  EXPECT_EQ(panel.panel->color, style::kPanelFill);
  EXPECT_EQ(ScreenRectOf(*screen.FindChild("Scrim")).w, 1080);
  EXPECT_EQ(ScreenRectOf(*screen.FindChild("Scrim")).h, 1920);
  // The ribbon rises above the panel's top edge and lets taps through to the panel.
  const Rect top = ScreenRectOf(panel.panel->gameObject());
  const Rect ribbon = ScreenRectOf(panel.title->gameObject().parent()->GetComponent<ui::RectTransform>()->gameObject());
  EXPECT_GT(ribbon.y + ribbon.h, top.y + top.h);
  // The point is a quarter of the ribbon's height below its centre, so still on the ribbon but low
  // enough to be over the panel as well; a ribbon that took taps would be the hit instead.
  EXPECT_EQ(events->Raycast(ribbon.Center() - Vec2{0, ribbon.h / 4})->name(), "Panel");

  EXPECT_EQ(events->Tap("Below"), ui::TapResult::Blocked);
  EXPECT_EQ(events->Raycast(below->rectTransform()->ScreenCenter())->name(), "Scrim");
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScreenKitTest, BarsShowProgressAndIgnoreTouches) {
  ui::Slider* value = kit::ProgressBar::Build(*canvas, "Kills", kit::Centred({0, 300}, style::kProgressBarSize));
  value->SetMaxValue(13);
  value->SetValue(4);
  // BuildFilled returns the fill image, not the track, and its progress is a fraction from 0 to 1
  // instead of a value against a maximum.
  ui::Image* fraction = kit::ProgressBar::BuildFilled(*canvas, "Track", "Fill", kit::Centred({0, -300}, {440, 44}));
  fraction->fillAmount = 0.33f;
  world.Step(kFrame);

  EXPECT_FALSE(value->interactable);
  // Nothing else lies at these two points, so a null hit means the bars let touches pass.
  EXPECT_EQ(events->Raycast(value->rectTransform()->ScreenCenter()), nullptr);
  EXPECT_EQ(events->Raycast(fraction->rectTransform()->ScreenCenter()), nullptr);
  EXPECT_EQ(fraction->type, ui::Image::Type::Filled);
  EXPECT_EQ(fraction->fillMethod, ui::FillMethod::Horizontal);
  // The fill sits inside its track.
  const Rect track = ScreenRectOf(*canvas->FindChild("Track"));
  const Rect fill = ScreenRectOf(fraction->gameObject());
  EXPECT_GT(fill.x, track.x);
  EXPECT_LT(fill.x + fill.w, track.x + track.w);
  EXPECT_NEAR(value->value(), 4, 1e-4f);
}

}  // namespace
