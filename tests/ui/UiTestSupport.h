#pragma once
// A world with an event system and a screen of a chosen size, plus helpers to build
// elements and to drive a pointer, for the UI tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "render/Screen.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UIFactory.h"

namespace uitest {

using engine::Rect;
using engine::Vec2;

class UiTest : public ::testing::Test {
 public:
  void SetUp() override {
    render::Screen::Set(1080, 1920);
    events = &ui::EventSystem::Ensure(world);
  }

  ui::Canvas* MakeCanvas(int order = 0, float match = 0, std::string name = "Canvas") {
    return ui::UIFactory::CreateCanvas(world, std::move(name), order, match);
  }
  // A plain raycast-target image placed by anchors, pivot, position and size.
  ui::RectTransform* Place(engine::GameObject& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                           Vec2 pos, Vec2 size) {
    ui::Image* image = ui::UIFactory::CreateImage(parent, std::move(name), render::Sprite{}, size);
    ui::RectTransform* rt = image->rectTransform();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
  }
  ui::RectTransform* Centered(engine::GameObject& parent, std::string name, Vec2 pos, Vec2 size) {
    return Place(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  }

  void Down(Vec2 p) { events->Pointer(ui::PointerPhase::Down, p); }
  void Move(Vec2 p) { events->Pointer(ui::PointerPhase::Move, p); }
  void Up(Vec2 p) { events->Pointer(ui::PointerPhase::Up, p); }
  // Press at `from`, move in `steps` equal steps to `to`, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    Up(to);
  }
  std::string HitName(Vec2 p) {
    engine::GameObject* go = events->Raycast(p);
    return go ? go->name() : std::string("<none>");
  }

  engine::World world;
  ui::EventSystem* events = nullptr;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tol = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.w, expected.w, tol);
  EXPECT_NEAR(actual.h, expected.h, tol);
}

}  // namespace uitest
