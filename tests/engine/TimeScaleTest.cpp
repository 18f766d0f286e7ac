/*
 * Runs one World at time scale 0 and then at 1, and watches a fixed-step counter, two coroutines
 * and two tweens, one of each pair on game time and one on real time. The same objects live
 * through both halves, so the second half also shows the frozen ones resuming where they stopped.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/CoroutineWaits.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace enginetest {
namespace {

using engine::Coroutine;
using engine::Time;

Coroutine FlagAfter(float seconds, bool realtime, bool* done) {
  if (realtime)
    co_await engine::WaitForSecondsRealtime(seconds);
  else
    co_await engine::WaitForSeconds(seconds);
  *done = true;
}

class FixedCounter : public engine::Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// A paused game (time scale 0) freezes everything on game time and nothing on real
// time: menus, toasts and their tweens keep working.
TEST(TimeScale, ZeroFreezesGameTimeButNotRealTime) {
  engine::World world;
  auto* counter = world.CreateGameObject("c")->AddComponent<FixedCounter>();
  auto* host = world.CreateGameObject("host")->AddComponent<Host>();
  bool gameWaitDone = false, realWaitDone = false;
  float scaled = 0, unscaled = 0;
  auto& tw = world.tweens();
  tw.Value<float>(nullptr, 0, 1, 1, [&](float v) { scaled = v; }).SetEase(engine::Ease::Linear);
  tw.Value<float>(nullptr, 0, 1, 1, [&](float v) { unscaled = v; }).SetEase(engine::Ease::Linear).SetUpdate(true);
  host->StartCoroutine(FlagAfter(0.5f, false, &gameWaitDone));
  host->StartCoroutine(FlagAfter(0.5f, true, &realWaitDone));

  Time::SetTimeScale(0);
  StepFrames(world, 8);  // two seconds of real time
  EXPECT_EQ(counter->steps, 0);
  EXPECT_FALSE(gameWaitDone);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_TRUE(realWaitDone);
  EXPECT_FLOAT_EQ(unscaled, 1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);

  Time::SetTimeScale(1);
  StepFrames(world, 2);
  EXPECT_TRUE(gameWaitDone);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  // Two 0.25 s frames give 0.5 s of game time, which at 0.02 s a fixed step is 25 steps. Steps
  // saved up during the two frozen seconds would show here as extra ones.
  EXPECT_EQ(counter->steps, 25);
}

}  // namespace
}  // namespace enginetest
