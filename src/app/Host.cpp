#include "app/Host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "app/CoreScene.h"
#include "app/DeviceHost.h"
#include "app/demo/DemoHost.h"
#include "app/GameScene.h"
#include "app/Session.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/Screen.h"
#include "render/WindowTarget.h"

namespace app {

namespace {
constexpr float kFixedFrame = 1.0f / Session::kFixedFrameRate;

std::map<int, EventHook>& Hooks() {
  static std::map<int, EventHook> hooks;
  return hooks;
}
int gNextHook = 1;

std::vector<WorldSetup>& Setups() {
  static std::vector<WorldSetup> setups;
  return setups;
}

bool Finished(const Options& o, const engine::World& w) {
  if (o.frames >= 0 && w.time().frameCount >= o.frames) return true;
  if (o.seconds >= 0 && w.time().unscaledTime >= o.seconds) return true;
  return false;
}

// Window and application events the host answers itself; everything goes to the hooks
// first. Returns false when the user asked to quit.
bool HandleEvent(const SDL_Event& e, engine::World& world, render::WindowTarget& window) {
  for (auto& [id, hook] : Hooks()) hook(e);
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:
      world.SendApplicationPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      world.SendApplicationPause(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: world.SendApplicationPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: world.SendApplicationPause(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: window.UpdateSize(); break;
        default: break;
      }
      break;
    default:
      break;
  }
  return true;
}
}  // namespace

int AddEventHook(EventHook hook) {
  int id = gNextHook++;
  Hooks().emplace(id, std::move(hook));
  return id;
}

void RemoveEventHook(int id) { Hooks().erase(id); }

void AddWorldSetup(WorldSetup setup) { Setups().push_back(std::move(setup)); }

int RunHost(const Options& given) {
  // The store, the clock and the automation harness; a replay brings its own options.
  Session session;
  if (int status = session.Start(given); status != Session::kContinue) return status;
  const Options& options = session.options();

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
  for (const WorldSetup& setup : Setups()) setup(world, options);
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
  // or after ten seconds.
  Options o = options;
  const bool unlimited = o.frames < 0 && o.seconds < 0;
  if (!window && unlimited && !wantShot && !session.EndsItself()) o.seconds = 10;
  bool shotTaken = false, shotSaved = false, running = true;
  auto last = std::chrono::steady_clock::now();
  while (running && !Finished(o, world)) {
    if (window) {
      SDL_Event e;
      while (SDL_PollEvent(&e))
        if (!HandleEvent(e, world, *window)) running = false;
    }
    DeviceHost::SyncScreenSize();
    float dt = kFixedFrame;
    if (!o.fixedDt) {
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (dt <= 0) dt = kFixedFrame;
    }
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
    if (!session.AfterFrame(world)) running = false;
    if (shotTaken && unlimited && !window) break;
  }
  world.SendApplicationQuit();
  engine::Log::Info("ran {0} frames, {1} s", world.time().frameCount, world.time().unscaledTime);
  if (int status = session.Finish(world); status != 0) return status;
  if (wantShot && !shotTaken) {
    std::fprintf(stderr, "veltrax: the run ended before --screenshot-at %g s; no screenshot taken\n", options.screenshotAt);
    return 1;
  }
  return wantShot && !shotSaved ? 1 : 0;
}

}  // namespace app
