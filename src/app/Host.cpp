#include "app/Host.h"

#include <cstdio>
#include <memory>

#include "app/DeviceHost.h"
#include "app/demo/DemoHost.h"
#include "app/GameScene.h"
#include "app/Session.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/host/HostLoop.h"
#include "platform/net/RemoteConfig.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/WindowTarget.h"

namespace app {

namespace {
bool Finished(const Options& o, const engine::World& w) {
  if (o.frames >= 0 && w.time().frameCount >= o.frames) return true;
  if (o.seconds >= 0 && w.time().unscaledTime >= o.seconds) return true;
  return false;
}
}  // namespace

int RunHost(const Options& given, const std::vector<WorldSetup>& setups) {
  // The store, the clock and the automation harness; a replay brings its own options.
  Session session;
  if (int status = session.Start(given); status != Session::kContinue) return status;
  const Options& options = session.options();
  // Without an address here the remote fetch asks the server the store names, if any.
  platform::RemoteConfig::DefaultInstance().SetServerUrl(options.remoteConfigUrl);
  platform::RemoteConfig::DefaultInstance().SetWaitForFetch(options.fixedDt);

  engine::Random::InitState(options.seedGiven ? options.seed : 1);
  engine::World world;
  render::Screen::Set(options.windowWidth, options.windowHeight);
  // The game's scenes, or the renderer's showcase with --demo.
  std::unique_ptr<GameScene> game;
  std::unique_ptr<demo::DemoHost> showcase;
  if (options.demo) {
    showcase = std::make_unique<demo::DemoHost>(world, options);
  } else {
    game = std::make_unique<GameScene>(world, options);
  }
  for (const WorldSetup& setup : setups) setup(world, options);
  session.Attach(world);

  const bool wantShot = !options.screenshotPath.empty();
  std::unique_ptr<render::RenderTarget> target;
  render::WindowTarget* window = nullptr;
  if (!options.headless) {
    std::string error;
    if (auto w = render::WindowTarget::Create("Veltrax", options.windowWidth, options.windowHeight, error)) {
      window = w.get();
      target = std::move(w);
    } else {
      std::fprintf(stderr, "veltrax: %s; running headless\n", error.c_str());
    }
  }
  if (!window && (wantShot || session.WantsScreenshots())) {
    std::string error;
    target = render::OffscreenTarget::Create(options.windowWidth, options.windowHeight, error);
    if (!target) {
      std::fprintf(stderr, "veltrax: %s\n", error.c_str());
      return 1;
    }
  }
  DeviceHost device(options, window != nullptr);
  std::unique_ptr<render::Renderer> renderer;
  if (target) renderer = std::make_unique<render::Renderer>(*target);
  session.SetScreenshotter([&](const std::string& path) {
    if (!renderer) return false;
    renderer->RenderFrame(world);
    return target->SavePng(path);
  });
  world.LoadSceneImmediate(0);

  // Without a limit a headless run would never end: it stops after the screenshot,
  // or at the session's limit.
  Options o = options;
  const bool unlimited = o.frames < 0 && o.seconds < 0;
  if (!window && unlimited && !wantShot) o.seconds = session.HeadlessLimit();
  bool shotTaken = false, shotSaved = false;
  platform::HostLoop::Settings loopSettings;
  loopSettings.pumpEvents = window != nullptr;
  loopSettings.liveInput = session.TakesLiveInput();
  loopSettings.fixedDt = o.fixedDt;
  loopSettings.fixedFrame = 1.0f / Session::kFixedFrameRate;
  auto frame = [&](float dt) {
    if (Finished(o, world)) return false;
    DeviceHost::SyncScreenSize();
    session.BeforeFrame(world);
    world.Step(session.FrameDelta(dt));
    // Headless runs draw only the frame that is photographed, so simulation stays fast.
    bool shotDue = wantShot && !shotTaken && world.time().unscaledTime >= options.screenshotAt;
    if (renderer && (window || shotDue)) {
      renderer->RenderFrame(world);
      if (shotDue) {
        shotSaved = target->SavePng(options.screenshotPath);
        shotTaken = true;
      }
      target->Present();
    }
    if (!session.AfterFrame(world)) return false;
    return !(shotTaken && unlimited && !window);
  };
  platform::HostLoop loop(world, loopSettings, frame, [&] { window->UpdateSize(); });
  while (loop.Step()) {
  }
  world.SendApplicationQuit();
  // A fetch still waiting on a slow server is stopped before the world goes.
  platform::RemoteConfig::DefaultInstance().Reset();
  engine::Log::Info("ran {0} frames, {1} s", world.time().frameCount, world.time().unscaledTime);
  if (int status = session.Finish(world); status != 0) return status;
  if (wantShot && !shotTaken) {
    std::fprintf(stderr, "veltrax: the run ended before --screenshot-at %g s; no screenshot taken\n", options.screenshotAt);
    return 1;
  }
  return wantShot && !shotSaved ? 1 : 0;
}

}  // namespace app
