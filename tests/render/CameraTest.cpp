/*
 * These cases check the camera's mapping between screen and world, and which camera counts as the
 * main one. The mapping depends on the camera's position and size and on the process-wide
 * render::Screen, which each parameter set replaces before the camera is used. Camera::main() is
 * also global, so the second test expects no camera to be alive when it starts.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "render/Camera.h"
#include "render/Screen.h"

namespace {

using engine::Vec2;

struct CameraCase {
  int width, height;
  float size;
  Vec2 position;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTest, ScreenAndWorldRoundTripAndEdgesMatchTheView) {
  const CameraCase& c = GetParam();
  render::Screen::Set(c.width, c.height);
  engine::World world;
  engine::GameObject* o = world.CreateGameObject("cam");
  o->transform().SetPosition(c.position);
  auto* cam = o->AddComponent<render::Camera>();
  cam->orthographicSize = c.size;

  // The points include the camera's own position, which checks the round trip at the view's centre
  // as well as away from it.
  for (Vec2 p : {Vec2{0, 0}, Vec2{3.5f, -2.25f}, Vec2{-40, 17}, c.position}) {
    Vec2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
  float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
  Vec2 centre = cam->ScreenToWorldPoint({w / 2, h / 2});
  EXPECT_NEAR(centre.x, c.position.x, 1e-3f);
  EXPECT_NEAR(centre.y, c.position.y, 1e-3f);
  // Screen space is bottom-left origin, y up; orthographicSize is half the height.
  Vec2 topRight = cam->ScreenToWorldPoint({w, h});
  EXPECT_NEAR(topRight.y, c.position.y + c.size, 1e-3f);
  // Half the width follows from the aspect ratio: at 1080 x 1920 and size 5 it is 5 * 1080 / 1920
  // = 2.8125.
  EXPECT_NEAR(topRight.x, c.position.x + c.size * w / h, 1e-3f);
  engine::Rect view = cam->viewRect();
  EXPECT_NEAR(view.h, 2 * c.size, 1e-4f);
  EXPECT_NEAR(view.w / view.h, w / h, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraTest,
                         ::testing::Values(CameraCase{1080, 1920, 5, {0, 0}}, CameraCase{720, 1280, 8, {1.5f, -3}},
                                           CameraCase{1440, 3200, 6.4f, {-2, 10}}, CameraCase{1920, 1080, 5, {0, 0}},
                                           CameraCase{64, 64, 0.5f, {100, -100}}));

TEST(CameraMain, IsTheFirstEnabledCameraAndClearsWhenItGoes) {
  engine::World world;
  EXPECT_EQ(render::Camera::main(), nullptr);
  auto* a = world.CreateGameObject("a")->AddComponent<render::Camera>();
  auto* b = world.CreateGameObject("b")->AddComponent<render::Camera>();
  EXPECT_EQ(render::Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(render::Camera::main(), b);
  world.DestroyImmediate(&b->gameObject());
  // The first camera still exists but is disabled, so it does not become main again.
  EXPECT_EQ(render::Camera::main(), nullptr);
}

}  // namespace
