#include "app/Host.h"

#include <cstdio>
#include <memory>
#include <optional>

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

// One run: everything its frames use lives in this object, on the heap. In a browser
// the host loop returns to the page and the frames come back from its animation
// frames, after the stack the run was set up on has been unwound and reused.
class HostRun {
 public:
  // Session::kContinue when the frames can start, else the exit status.
  int Prepare(const Options& given, const std::vector<WorldSetup>& setups);
  // Runs the frames, then the finish; its status (see HostLoop::Run).
  int Loop();

 private:
  bool Frame(float dt);
  int Finish();

  // The store, the clock and the automation harness; a replay brings its own options.
  Session session_;
  std::optional<engine::World> world_;
  // The game's scenes, or the renderer's showcase with --demo.
  std::unique_ptr<GameScene> game_;
  std::unique_ptr<demo::DemoHost> showcase_;
  std::unique_ptr<render::RenderTarget> target_;
  render::WindowTarget* window_ = nullptr;
  std::optional<DeviceHost> device_;
  std::unique_ptr<render::Renderer> renderer_;
  Options o_;  // the session's options with the run's own limit
  bool wantShot_ = false, unlimited_ = false, shotTaken_ = false, shotSaved_ = false;
  std::optional<platform::HostLoop> loop_;
};

int HostRun::Prepare(const Options& given, const std::vector<WorldSetup>& setups) {
  if (int status = session_.Start(given); status != Session::kContinue) return status;
  const Options& options = session_.options();
  // Without an address here the remote fetch asks the server the store names, if any.
  platform::RemoteConfig::DefaultInstance().SetServerUrl(options.remoteConfigUrl);
  platform::RemoteConfig::DefaultInstance().SetWaitForFetch(options.fixedDt);

  engine::Random::InitState(options.seedGiven ? options.seed : 1);
  engine::World& world = world_.emplace();
  render::Screen::Set(options.windowWidth, options.windowHeight);
  if (options.demo) {
    showcase_ = std::make_unique<demo::DemoHost>(world, options);
  } else {
    game_ = std::make_unique<GameScene>(world, options);
  }
  for (const WorldSetup& setup : setups) setup(world, options);
  session_.Attach(world);

  wantShot_ = !options.screenshotPath.empty();
  if (!options.headless) {
    std::string error;
    if (auto w = render::WindowTarget::Create("Veltrax", options.windowWidth, options.windowHeight, error)) {
      window_ = w.get();
      target_ = std::move(w);
    } else {
      std::fprintf(stderr, "veltrax: %s; running headless\n", error.c_str());
    }
  }
  if (!window_ && (wantShot_ || session_.WantsScreenshots())) {
    std::string error;
    target_ = render::OffscreenTarget::Create(options.windowWidth, options.windowHeight, error);
    if (!target_) {
      std::fprintf(stderr, "veltrax: %s\n", error.c_str());
      return 1;
    }
  }
  device_.emplace(options, window_ != nullptr);
  if (target_) renderer_ = std::make_unique<render::Renderer>(*target_);
  session_.SetScreenshotter([this](const std::string& path) {
    if (!renderer_) return false;
    renderer_->RenderFrame(*world_);
    return target_->SavePng(path);
  });
  world.LoadSceneImmediate(0);

  // Without a limit a headless run would never end: it stops after the screenshot,
  // or at the session's limit.
  o_ = options;
  unlimited_ = o_.frames < 0 && o_.seconds < 0;
  if (!window_ && unlimited_ && !wantShot_) o_.seconds = session_.HeadlessLimit();
  platform::HostLoop::Settings loopSettings;
  loopSettings.pumpEvents = window_ != nullptr;
  loopSettings.liveInput = session_.TakesLiveInput();
  loopSettings.fixedDt = o_.fixedDt;
  loopSettings.fixedFrame = 1.0f / Session::kFixedFrameRate;
  loop_.emplace(world, loopSettings, [this](float dt) { return Frame(dt); }, [this] { window_->UpdateSize(); });
  return Session::kContinue;
}

bool HostRun::Frame(float dt) {
  engine::World& world = *world_;
  if (Finished(o_, world)) return false;
  DeviceHost::SyncScreenSize();
  session_.BeforeFrame(world);
  world.Step(session_.FrameDelta(dt));
  // Headless runs draw only the frame that is photographed, so simulation stays fast.
  const Options& options = session_.options();
  bool shotDue = wantShot_ && !shotTaken_ && world.time().unscaledTime >= options.screenshotAt;
  if (renderer_ && (window_ || shotDue)) {
    renderer_->RenderFrame(world);
    if (shotDue) {
      shotSaved_ = target_->SavePng(options.screenshotPath);
      shotTaken_ = true;
    }
    target_->Present();
  }
  if (!session_.AfterFrame(world)) return false;
  return !(shotTaken_ && unlimited_ && !window_);
}

int HostRun::Loop() {
  return loop_->Run([this] { return Finish(); });
}

int HostRun::Finish() {
  engine::World& world = *world_;
  world.SendApplicationQuit();
  // A fetch still waiting on a slow server is stopped before the world goes.
  platform::RemoteConfig::DefaultInstance().Reset();
  engine::Log::Info("ran {0} frames, {1} s", world.time().frameCount, world.time().unscaledTime);
  if (int status = session_.Finish(world); status != 0) return status;
  if (wantShot_ && !shotTaken_) {
    std::fprintf(stderr, "veltrax: the run ended before --screenshot-at %g s; no screenshot taken\n",
                 session_.options().screenshotAt);
    return 1;
  }
  return wantShot_ && !shotSaved_ ? 1 : 0;
}

}  // namespace

int RunHost(const Options& given, const std::vector<WorldSetup>& setups) {
  auto run = std::make_unique<HostRun>();
  if (int status = run->Prepare(given, setups); status != Session::kContinue) return status;
  // In a browser Loop does not come back: the page unwinds this stack without
  // destructors, so the run stays alive for the frames the page goes on calling.
  return run->Loop();
}

}  // namespace app
