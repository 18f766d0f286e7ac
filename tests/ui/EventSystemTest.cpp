/*
 * These cases drive the UI event system with pointer positions and check which element is hit and
 * which button clicks. HitTest rebuilds two canvases for each table entry, changes one thing and
 * asks for the topmost element at a point. ClickTest sends down, move, up and cancel events to a
 * button lying on a clickable background, and counts clicks on both. Positions are screen pixels
 * from the bottom left, and the expected numbers assume a 1080 x 1920 screen.
 */
#include <functional>
#include <vector>

#include "UiTestSupport.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventTrigger.h"
#include "ui/RectMask2D.h"

namespace uitest {
namespace {

// Two canvases: a back canvas with a full-screen "Back", a "Panel" holding "First" and
// an overlapping later sibling "Second"; a front canvas (higher sorting order) with
// "Overlay" over the top quarter of the screen.
class HitTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    Build();
  }
  // Called again for every table entry, after the old canvases are destroyed. On screen, Panel
  // spans x 240 to 840, First 290 to 590 and Second 490 to 790, so the two siblings overlap from
  // 490 to 590. Overlay starts at y 1440.
  void Build() {
    back = MakeCanvas(0, 0, "BackCanvas");
    front = MakeCanvas(5, 0, "FrontCanvas");
    Place(back->gameObject(), "Back", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    panel = Centered(back->gameObject(), "Panel", {0, 0}, {600, 600});
    Centered(panel->gameObject(), "First", {-100, 0}, {300, 300});
    Centered(panel->gameObject(), "Second", {100, 0}, {300, 300});
    overlay = Place(front->gameObject(), "Overlay", {0, 0.75f}, {1, 1}, {0.5f, 0.5f}, {}, {});
  }
  // Public because the case setups reach them through a HitTest reference, which protected members
  // would not allow from the derived test class.
  ui::Canvas *back = nullptr, *front = nullptr;
  ui::RectTransform *panel = nullptr, *overlay = nullptr;
};

struct HitCase {
  const char* what;
  // May be null, for cases that test the scene as built.
  std::function<void(HitTest&)> setup;
  Vec2 point;
  const char* expected;
};

TEST_F(HitTest, TopmostTargetWins) {
  // At y 960, x 540 lies in the overlap of both siblings and x 340 only in First. The point at y
  // 1800 lies under Overlay, and the corner is outside Panel.
  const Vec2 centre{540, 960}, firstOnly{340, 960}, top{540, 1800}, corner{20, 20};
  auto group = [](engine::GameObject& go) { return go.AddComponent<ui::CanvasGroup>(); };
  const HitCase cases[] = {
      {"front canvas over back", nullptr, top, "Overlay"},
      {"later sibling on top", nullptr, centre, "Second"},
      {"earlier sibling where alone", nullptr, firstOnly, "First"},
      {"parent behind children", nullptr, corner, "Back"},
      {"group not blocking lets the hit through",
       [&](HitTest& t) { group(t.overlay->gameObject())->blocksRaycasts = false; }, top, "Back"},
      {"non-blocking parent group hides the subtree",
       [&](HitTest& t) { group(t.panel->gameObject())->blocksRaycasts = false; }, centre, "Back"},
      {"a group ignoring its parents blocks again",
       [&](HitTest& t) {
         group(t.panel->gameObject())->blocksRaycasts = false;
         // Panel's group lets hits through for its whole subtree; First's own group cuts that
         // inheritance and blocks by its own setting.
         ui::CanvasGroup* g = group(*t.panel->gameObject().FindChild("First"));
         g->ignoreParentGroups = true;
       },
       firstOnly, "First"},
      {"a non-interactable group still blocks",
       [&](HitTest& t) { group(t.overlay->gameObject())->interactable = false; }, top, "Overlay"},
      {"raycastTarget off", [](HitTest& t) { t.overlay->gameObject().GetComponent<ui::Image>()->raycastTarget = false; },
       top, "Back"},
      {"inactive object", [](HitTest& t) { t.panel->gameObject().FindChild("Second")->SetActive(false); }, centre,
       "First"},
      {"disabled canvas", [](HitTest& t) { t.front->SetEnabled(false); }, top, "Back"},
      {"higher order on the back canvas", [](HitTest& t) { t.back->sortingOrder = 10; }, top, "Back"},
      {"clipped outside a RectMask2D",
       [](HitTest& t) {
         // Wide is 1000 across and spans x 40 to 1040, but the mask cuts it to Panel's 240 to 840.
         // The tested x 100 is inside Wide's rectangle and outside the mask, so the hit falls to
         // Back.
         t.panel->gameObject().AddComponent<ui::RectMask2D>();
         t.Centered(t.panel->gameObject(), "Wide", {0, 0}, {1000, 100});
       },
       Vec2{100, 960}, "Back"},
      {"inside a RectMask2D",
       [](HitTest& t) {
         // The same scene at x 300, inside both the mask and Wide. Wide was added last, so it also
         // wins over First, which starts at 290.
         t.panel->gameObject().AddComponent<ui::RectMask2D>();
         t.Centered(t.panel->gameObject(), "Wide", {0, 0}, {1000, 100});
       },
       Vec2{300, 960}, "Wide"},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene per case.
    world.DestroyImmediate(&back->gameObject());
    // Destroyed at once, so no old element with the same name can be hit after the rebuild. Both
    // pointers are stale until Build sets them again.
    world.DestroyImmediate(&front->gameObject());
    Build();
    if (c.setup) c.setup(*this);
    EXPECT_EQ(HitName(c.point), c.expected);
  }
}

// The canvas keeps the element list it built for drawing and hit tests against it;
// every kind of change made after a first hit test has to reach the next one.
TEST_F(HitTest, ChangesAfterAHitTestReachTheNext) {
  const Vec2 centre{540, 960}, firstOnly{340, 960}, right{900, 960};
  // Looked up on each use, since every rebuild creates a new Second and a kept pointer would go
  // stale.
  auto second = [](HitTest& t) { return t.panel->gameObject().FindChild("Second"); };
  // Each point gives another answer before the change than after it. Both moves bring Second's
  // centre from x 640 to 900; the resize stretches it to 190 to 1090; the scaling leaves it 30
  // wide around 640, clear of 540. When the screen doubles in width, x 1080 turns from the right
  // edge into the centre.
  const HitCase cases[] = {
      {"moved through anchoredPosition", [&](HitTest& t) { second(t)->GetComponent<ui::RectTransform>()->anchoredPosition = {360, 0}; },
       right, "Second"},
      {"moved through the Transform",
       [&](HitTest& t) { second(t)->transform().SetLocalPosition(second(t)->transform().localPosition() + Vec2{260, 0}); },
       right, "Second"},
      {"resized", [&](HitTest& t) { second(t)->GetComponent<ui::RectTransform>()->sizeDelta = {900, 300}; }, right,
       "Second"},
      {"scaled down", [&](HitTest& t) { second(t)->transform().SetLocalScale({0.1f, 0.1f}); }, centre, "First"},
      {"deactivated", [&](HitTest& t) { second(t)->SetActive(false); }, centre, "First"},
      {"reordered below its sibling", [&](HitTest& t) { second(t)->SetAsFirstSibling(); }, centre, "First"},
      {"graphic removed", [&](HitTest& t) { t.world.Destroy(second(t)->GetComponent<ui::Image>()); t.world.Step(0.016f); },
       centre, "First"},
      {"new element on top", [](HitTest& t) { t.Centered(t.panel->gameObject(), "Third", {0, 0}, {100, 100}); }, centre,
       "Third"},
      {"group stops blocking", [&](HitTest& t) { second(t)->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false; },
       centre, "First"},
      {"mask enabled", [](HitTest& t) { t.panel->gameObject().AddComponent<ui::RectMask2D>(); t.panel->sizeDelta = {10, 10}; },
       firstOnly, "Back"},
      {"screen resized", [](HitTest&) { render::Screen::Set(2160, 1920); }, Vec2{1080, 960}, "Second"},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    world.DestroyImmediate(&back->gameObject());
    world.DestroyImmediate(&front->gameObject());
    // The size is process-wide, so it is set back before building in case an earlier entry changed
    // it.
    render::Screen::Set(1080, 1920);
    Build();
    // This first hit test is what makes the canvas build its list; without it the change would
    // come before any list existed and nothing kept would be tested.
    EXPECT_EQ(HitName(centre), "Second");
    c.setup(*this);
    EXPECT_EQ(HitName(c.point), c.expected);
  }
  render::Screen::Set(1080, 1920);
}

// A button over a background that also counts clicks.
class ClickTest : public UiTest {
 public:
  // Play is a child of the background button and covers x 340 to 740, y 860 to 1060. The
  // background has its own counter, so a click that wrongly falls through or is passed up to the
  // parent shows.
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    ui::RectTransform* bg = Place(canvas->gameObject(), "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    bgButton = bg->gameObject().AddComponent<ui::Button>();
    bgButton->onClick.AddListener([this] { ++bgClicks; });
    button = ui::UIFactory::CreateButton(bg->gameObject(), "Play", "PLAY", {400, 200});
    button->onClick.AddListener([this] { ++clicks; });
  }
  ui::Canvas* canvas = nullptr;
  ui::Button* button = nullptr;
  ui::Button* bgButton = nullptr;
  int clicks = 0, bgClicks = 0;
};

struct ClickCase {
  const char* what;
  std::vector<std::pair<ui::PointerPhase, Vec2>> events;
  int clicks;
};

TEST_F(ClickTest, ClickOnlyWhenReleasedOverThePressedButton) {
  using P = ui::PointerPhase;
  // Both inside points lie on the 400 x 200 button, while y 1300 is above its top edge at 1060 and
  // hits the background.
  const Vec2 in{540, 960}, inEdge{700, 1000}, out{540, 1300};
  const ClickCase cases[] = {
      {"tap", {{P::Down, in}, {P::Up, in}}, 1},
      {"press, move inside, release", {{P::Down, in}, {P::Move, inEdge}, {P::Up, inEdge}}, 1},
      {"press inside, move out, release outside", {{P::Down, in}, {P::Move, out}, {P::Up, out}}, 0},
      {"press inside, out and back in, release", {{P::Down, in}, {P::Move, out}, {P::Move, in}, {P::Up, in}}, 1},
      {"press outside, move in, release inside", {{P::Down, out}, {P::Move, in}, {P::Up, in}}, 0},
      {"release at a new position outside without a move", {{P::Down, in}, {P::Up, out}}, 0},
      {"cancelled", {{P::Down, in}, {P::Cancel, in}}, 0},
      {"two taps", {{P::Down, in}, {P::Up, in}, {P::Down, in}, {P::Up, in}}, 2},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    // Each sequence ends with Up or Cancel, so no press is carried into the next case.
    for (const auto& [phase, pos] : c.events) events->Pointer(phase, pos);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(ClickTest, NonInteractableButtonsSwallowTheClick) {
  const Vec2 in{540, 960};
  button->interactable = false;
  Down(in);
  Up(in);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(bgClicks, 0);  // the disabled button still covers the background

  button->interactable = true;
  // The button's own flag is on again, so what disables it now is the group on the canvas above
  // it.
  canvas->gameObject().AddComponent<ui::CanvasGroup>()->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  Down(in);
  Up(in);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(bgClicks, 0);
}

TEST_F(ClickTest, PressedLookMovesTheContentWhilePressedAndInside) {
  const Vec2 in{540, 960}, out{540, 1300};
  EXPECT_EQ(button->VisualOffset(), (Vec2{0, 0}));
  Down(in);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(button->VisualOffset(), (Vec2{0, -6}));
  Move(out);
  // Leaving the button only drops the pressed look. The pointer still belongs to the button, which
  // is why moving back in below presses it again without a new Down.
  EXPECT_FALSE(button->IsPressed());
  Move(in);
  EXPECT_TRUE(button->IsPressed());
  // The active sprite is read only after a canvas refresh, here and again after the release.
  canvas->Refresh();
  auto* image = button->gameObject().GetComponent<ui::Image>();
  EXPECT_EQ(image->activeSprite(), button->pressedSprite);
  Up(in);
  EXPECT_FALSE(button->IsPressed());
  canvas->Refresh();
  EXPECT_EQ(image->activeSprite(), image->sprite);
}

TEST_F(ClickTest, PointerUpGoesToThePressedElementWhereverReleased) {
  // The area covers the bottom 30 percent, y 0 to 576, and comes after Background in the canvas,
  // so it takes the press at y 100.
  ui::RectTransform* area = Place(canvas->gameObject(), "TouchArea", {0, 0}, {1, 0.3f}, {0.5f, 0.5f}, {}, {});
  auto* trigger = area->gameObject().AddComponent<ui::EventTrigger>();
  int downs = 0, ups = 0;
  trigger->pointerDown.AddListener([&](ui::PointerEventData&) { ++downs; });
  trigger->pointerUp.AddListener([&](ui::PointerEventData&) { ++ups; });
  Down({540, 100});
  Move({540, 1500});  // dragged far above the touch area
  Up({540, 1500});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(ClickTest, ListenersMayRebindDuringTheClick) {
  int second = 0;
  button->onClick.RemoveAllListeners();
  // The listener removes itself while it is running and then goes on to use its captures, so the
  // event has to keep the called function alive until it returns.
  button->onClick.AddListener([&] {
    ++clicks;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { ++second; });
  });
  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 0);  // added during the call: from the next click
  Down({540, 960});
  Up({540, 960});
  // The first listener is gone by the second click, so its count stays at one.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(ClickTest, TapByNameGoesThroughThePointerPath) {
  // Tap finds an element by name or by a path of names and reports why it could not press it. The
  // three successful forms here make three clicks.
  EXPECT_EQ(events->Tap("Play"), ui::TapResult::Tapped);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events->Tap("Background/Play"), ui::TapResult::Tapped);
  // The label is no raycast target: its button takes the tap.
  EXPECT_EQ(events->Tap("Play/Text"), ui::TapResult::Tapped);
  EXPECT_EQ(clicks, 3);
  // The button exists, but the path names a parent it does not have, so the whole path has to
  // match.
  EXPECT_EQ(events->Tap("Nowhere/Play"), ui::TapResult::NotFound);
  EXPECT_EQ(events->Tap("Missing"), ui::TapResult::NotFound);

  ui::Canvas* top = MakeCanvas(3, 0, "Popup");
  Place(top->gameObject(), "Shade", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  // Shade fills a canvas of higher order, so the button is found but something else would receive
  // the tap.
  EXPECT_EQ(events->Tap("Play"), ui::TapResult::Blocked);
  top->gameObject().SetActive(false);
  // Moves the button's centre to x 2540, past the right edge of the 1080-wide screen. The popup
  // was switched off first so that it cannot be the reason for the failure.
  button->rectTransform()->anchoredPosition = {2000, 0};
  EXPECT_EQ(events->Tap("Play"), ui::TapResult::NotVisible);
  button->gameObject().SetActive(false);
  // An inactive object counts as not found rather than as not visible.
  EXPECT_EQ(events->Tap("Play"), ui::TapResult::NotFound);
  EXPECT_EQ(clicks, 3);
}

TEST_F(ClickTest, PointersAreTrackedSeparately) {
  ui::Button* other = ui::UIFactory::CreateButton(canvas->gameObject(), "Other", "", {200, 200});
  // The centre lands at y 960 - 600 = 360, clear of Play, so each pointer has a button of its own.
  other->rectTransform()->anchoredPosition = {0, -600};
  int otherClicks = 0;
  other->onClick.AddListener([&] { ++otherClicks; });
  events->Pointer(ui::PointerPhase::Down, {540, 960}, 0);
  events->Pointer(ui::PointerPhase::Down, {540, 360}, 1);
  // The second pointer is released first, to show that its release neither clicks nor lets go of
  // the button held by pointer 0.
  events->Pointer(ui::PointerPhase::Up, {540, 360}, 1);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_TRUE(button->IsPressed());  // the first finger is still down
  events->Pointer(ui::PointerPhase::Up, {540, 960}, 0);
  EXPECT_EQ(clicks, 1);
  // Ids outside the tracked range are ignored.
  events->Pointer(ui::PointerPhase::Down, {540, 960}, ui::EventSystem::kMaxPointers);
  // Valid ids run from 0 to kMaxPointers - 1, so the two calls test the first id past each end.
  events->Pointer(ui::PointerPhase::Up, {540, 960}, -1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TopLeftPositionsFlipToTheBottomLeftConvention) {
  // The flip uses the current screen height: y becomes 1280 - y, while x is unchanged.
  render::Screen::Set(720, 1280);
  EXPECT_EQ(ui::EventSystem::FromTopLeft({10, 0}), (Vec2{10, 1280}));
  EXPECT_EQ(ui::EventSystem::FromTopLeft({10, 1280}), (Vec2{10, 0}));
}

}  // namespace
}  // namespace uitest
