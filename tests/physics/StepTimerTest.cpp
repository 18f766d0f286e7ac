// Box2D's step profile is never read, so the program replaces Box2D's timer with one
// that reads no clock (a clock read per island per step was a tenth of a headless run).
#include <gtest/gtest.h>
#include <box2d/box2d.h>

#include <chrono>
#include <thread>

namespace {

TEST(Box2DStepTimer, ReadsNoClockInsideTheLibraryEither) {
  b2Timer timer;
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_EQ(timer.GetMilliseconds(), 0.0f);

  // The library's own calls land on the same timer: its profile stays empty.
  b2World world(b2Vec2(0, -10));
  for (int i = 0; i < 50; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(i), 0);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
  }
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f, 8, 3);
  EXPECT_EQ(world.GetProfile().step, 0.0f);
  EXPECT_EQ(world.GetProfile().solve, 0.0f);
}

}  // namespace
