/*
 * Checks where layout groups put their children and how a size fitter resizes the container. A
 * test adds a group to the shared box, creates children through Child, sets the group's fields,
 * and then runs the layout, either at once through LayoutRebuilder or through the canvas's
 * Refresh. Results are read back as screen rectangles and compared in box coordinates. Field
 * changes made after a layout show only once another one has run, so each new expectation follows
 * a fresh pass.
 */
#include <vector>

#include "UiTestSupport.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutRebuilder.h"
#include "ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

// A 400 x 400 container centred on a 1080 x 1920 screen (x 340..740, y 760..1160);
// child rectangles are checked relative to its top-left corner, y downwards.
class LayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    box = Centered(canvas->gameObject(), "Box", {}, {400, 400});
  }
  ui::RectTransform* Child(const char* name, Vec2 size) {
    ui::RectTransform* c = Centered(box->gameObject(), name, {}, size);
    children.push_back(c);
    return c;
  }
  // x, y from the box's top-left, y down; w, h.
  Rect FromTopLeft(const ui::RectTransform& c) const {
    // 340 and 1160 are the box's left and top edges as SetUp places it, (1080 - 400) / 2 and (1920
    // + 400) / 2. They are fixed numbers, so this is valid only while the box stays there; the
    // fitter test, which moves it, reads ScreenRect instead.
    const Rect r = c.ScreenRect();
    return {r.x - 340, 1160 - (r.y + r.h), r.w, r.h};
  }
  ui::Canvas* canvas = nullptr;
  ui::RectTransform* box = nullptr;
  // In creation order, which SetSiblingIndex does not change, and with hidden or ignored children
  // included, so an index here follows the order of the Child calls.
  std::vector<ui::RectTransform*> children;
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
  auto* v = box->gameObject().AddComponent<ui::VerticalLayoutGroup>();
  // The order is left, right, top, bottom.
  v->padding = {10, 20, 30, 40};
  v->spacing = 5;
  Child("A", {100, 50});
  Child("B", {120, 60});
  Child("C", {80, 40});
  struct Case {
    render::TextAnchor align;
    Rect a, b, c;
  };
  using A = render::TextAnchor;
  // Inner area: x 10..380 (370 wide), y 30..360 (330 tall); content 160 tall.
  const Case cases[] = {
      {A::UpperLeft, {10, 30, 100, 50}, {10, 85, 120, 60}, {10, 150, 80, 40}},
      {A::UpperCenter, {145, 30, 100, 50}, {135, 85, 120, 60}, {155, 150, 80, 40}},
      {A::LowerRight, {280, 200, 100, 50}, {260, 255, 120, 60}, {300, 320, 80, 40}},
      {A::MiddleLeft, {10, 115, 100, 50}, {10, 170, 120, 60}, {10, 235, 80, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    // The same children are laid out again for each alignment, so a result must not depend on
    // where the last pass left them. For LowerRight the column starts at 30 + 330 - 160 = 200, and
    // each child is pushed right on its own: A to 380 - 100 = 280, B to 380 - 120 = 260.
    v->childAlignment = c.align;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    ExpectRectNear(FromTopLeft(*children[0]), c.a);
    ExpectRectNear(FromTopLeft(*children[1]), c.b);
    ExpectRectNear(FromTopLeft(*children[2]), c.c);
  }
}

TEST_F(LayoutTest, HorizontalGroupSharesFreeSpaceWhenControllingAndExpanding) {
  auto* h = box->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  h->padding = {10, 20, 30, 40};
  h->spacing = 5;
  h->childControlWidth = h->childForceExpandWidth = true;
  h->childControlHeight = h->childForceExpandHeight = true;
  // The first entry fixes the element type as a pair, which lets the others be plain braces. The
  // 30 x 30 given to each child does not survive, as the group controls both axes.
  for (auto [name, width] : {std::pair{"A", 100.0f}, {"B", 160.0f}, {"C", 100.0f}})
    Child(name, {30, 30})->gameObject().AddComponent<ui::LayoutElement>()->preferredWidth = width;
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  // 370 wide inner, 360 preferred + 10 spacing: nothing left to share.
  ExpectRectNear(FromTopLeft(*children[0]), {10, 30, 100, 330});
  ExpectRectNear(FromTopLeft(*children[1]), {115, 30, 160, 330});
  ExpectRectNear(FromTopLeft(*children[2]), {280, 30, 100, 330});
  children[1]->gameObject().GetComponent<ui::LayoutElement>()->preferredWidth = 40;
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);  // stable: sizes come from the wishes
  // 120 free, 40 each.
  ExpectRectNear(FromTopLeft(*children[0]), {10, 30, 140, 330});
  // Free space is split evenly, not in proportion to the preferred widths: B gets 40 + 40 = 80,
  // while A and C get 100 + 40 = 140.
  ExpectRectNear(FromTopLeft(*children[1]), {155, 30, 80, 330});
  ExpectRectNear(FromTopLeft(*children[2]), {240, 30, 140, 330});
}

TEST_F(LayoutTest, SkippedChildrenLeaveNoGap) {
  auto* h = box->gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  Child("A", {100, 50});
  Child("Hidden", {100, 50})->gameObject().SetActive(false);
  Child("Ignored", {100, 50})->gameObject().AddComponent<ui::LayoutElement>()->ignoreLayout = true;
  Child("D", {100, 50});
  h->spacing = 10;
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  // D is the second child that counts, so it starts at 100 + 10 = 110. A skipped child that still
  // took part would push it 110 further and add as much to the preferred width.
  ExpectRectNear(FromTopLeft(*children[3]), {110, 0, 100, 50});
  EXPECT_NEAR(h->PreferredSize(0), 210, 1e-3f);
}

struct GridCase {
  const char* what;
  ui::GridLayoutGroup::Constraint constraint;
  // Read as columns or rows depending on the constraint; the flexible cases pass 0.
  int count;
  render::TextAnchor align;
  Rect fifth;  // where child 4 goes
};

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  using C = ui::GridLayoutGroup::Constraint;
  using A = render::TextAnchor;
  auto* g = box->gameObject().AddComponent<ui::GridLayoutGroup>();
  g->cellSize = {100, 80};
  g->spacing = {10, 20};
  for (const char* n : {"A", "B", "C", "D", "E"}) Child(n, {30, 30});
  const GridCase cases[] = {
      // (400 + 10) / 110 = 3 columns
      {"flexible", C::Flexible, 0, A::UpperLeft, {110, 100, 100, 80}},
      {"two columns", C::FixedColumnCount, 2, A::UpperLeft, {0, 200, 100, 80}},
      {"one row", C::FixedRowCount, 1, A::UpperLeft, {440, 0, 100, 80}},
      // 3 x 2 block of 320 x 180, centred: starts at (40, 110)
      {"centred block", C::Flexible, 0, A::MiddleCenter, {150, 210, 100, 80}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    g->childAlignment = c.align;
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
    // With three columns child 4 sits in row 1, column 1, at (110, 100); with two it is in row 2,
    // column 0, at y = 2 * 100. A single row does not wrap, so x = 4 * 110 = 440 lies beyond the
    // 400-wide box.
    ExpectRectNear(FromTopLeft(*children[4]), c.fifth);
  }
}

TEST_F(LayoutTest, RefreshRebuildsOnlyWhenInputsChange) {
  auto* v = box->gameObject().AddComponent<ui::VerticalLayoutGroup>();
  v->spacing = 10;
  Child("A", {100, 50});
  ui::RectTransform* b = Child("B", {100, 50});
  canvas->Refresh();
  ExpectRectNear(FromTopLeft(*b), {0, 60, 100, 50});
  // A tween moving a laid-out child is left alone while nothing else changes.
  b->anchoredPosition.x += 30;
  canvas->Refresh();
  ExpectRectNear(FromTopLeft(*b), {30, 60, 100, 50});
  // A new first child changes the inputs: everything is laid out again.
  ui::RectTransform* c = Child("C", {100, 20});
  // As first sibling C takes 0..20 and A 30..80, so B starts at 90. B's x also returns to 0,
  // because the full pass overwrites the tween's 30.
  c->gameObject().SetSiblingIndex(0);
  canvas->Refresh();
  ExpectRectNear(FromTopLeft(*b), {0, 90, 100, 50});
}

TEST_F(LayoutTest, ContentSizeFitterGrowsToTheChildren) {
  auto* v = box->gameObject().AddComponent<ui::VerticalLayoutGroup>();
  v->padding = {0, 0, 10, 10};
  v->spacing = 5;
  box->SetAnchors({0.5f, 1}, {0.5f, 1});
  // With anchors, pivot and position all on the parent's top edge, a change of height can move
  // only the bottom edge.
  box->pivot = {0.5f, 1};
  box->anchoredPosition = {};
  auto* fit = box->gameObject().AddComponent<ui::ContentSizeFitter>();
  fit->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  for (const char* n : {"A", "B", "C", "D"}) Child(n, {100, 100});
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  // Two paddings of 10, four children of 100 and three gaps of 5 make 435, more than the 400 the
  // box began with.
  EXPECT_NEAR(box->rect().h, 20 + 400 + 15, 1e-3f);
  // The top edge stays where the pivot holds it.
  EXPECT_NEAR(box->ScreenRect().y + box->ScreenRect().h, 1920, 1e-3f);
}

}  // namespace
}  // namespace uitest
