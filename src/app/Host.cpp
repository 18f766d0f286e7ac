#include "app/Host.h"

#include <chrono>
#include <cstdio>

#include "app/CoreScene.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace app {

namespace {
constexpr float kFixedFrame = 1.0f / 60.0f;

bool Finished(const Options& o, const engine::World& w) {
  if (o.frames >= 0 && w.time().frameCount >= o.frames) return true;
  if (o.seconds >= 0 && w.time().unscaledTime >= o.seconds) return true;
  return false;
}
}  // namespace

int RunHost(const Options& options) {
  if (!options.headless) {
    std::fprintf(stderr, "veltrax: the window host is not available yet; running headless\n");
  }
  engine::Random::InitState(options.seedGiven ? options.seed : 1);
  engine::World world;
  world.RegisterScene(0, BuildCoreScene);
  world.LoadSceneImmediate(0);

  // Without a limit a headless run would never end; default to ten seconds.
  Options o = options;
  if (o.frames < 0 && o.seconds < 0) o.seconds = 10;
  auto last = std::chrono::steady_clock::now();
  while (!Finished(o, world)) {
    float dt = kFixedFrame;
    if (!o.fixedDt) {
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (dt <= 0) dt = kFixedFrame;
    }
    world.Step(dt);
  }
  world.SendApplicationQuit();
  engine::Log::Info("ran {0} frames, {1} s", world.time().frameCount, world.time().unscaledTime);
  return 0;
}

}  // namespace app
