#include "platform/host/HostLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "support/FreshProcess.h"

using platform::Device;
using platform::HostLoop;
using platform::Input;

namespace {

// Writes down what the world tells its behaviours about the window.
class AppEvents : public engine::Behaviour {
 public:
  explicit AppEvents(std::vector<std::string>& seen) : seen_(seen) {}
  void OnApplicationPause(bool paused) override { seen_.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { seen_.push_back(focused ? "focus" : "blur"); }

 private:
  std::vector<std::string>& seen_;
};

// Events pushed into SDL's queue, as a window would deliver them, and a loop over them.
class HostLoopTest : public testing_support::FreshProcessTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    world_.Assemble([&] { world_.CreateGameObject("watcher")->AddComponent<AppEvents>(seen_); });
    world_.Step(0.02f);  // started behaviours hear the application events
  }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }
  static SDL_Event Window(Uint8 event) {
    SDL_Event e = Of(SDL_WINDOWEVENT);
    e.window.event = event;
    return e;
  }
  static SDL_Event LeftButtonDown() {
    SDL_Event e = Of(SDL_MOUSEBUTTONDOWN);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 100;
    return e;
  }

  HostLoop Loop(HostLoop::Settings s, HostLoop::Resized resized = {}) {
    return HostLoop(world_, s, [this](float dt) {
      dts_.push_back(dt);
      return frameResult_;
    }, std::move(resized));
  }
  static HostLoop::Settings Windowed() {
    HostLoop::Settings s;
    s.pumpEvents = true;
    s.fixedDt = true;
    return s;
  }

  engine::World world_;
  std::vector<std::string> seen_;
  std::vector<float> dts_;
  bool frameResult_ = true;
};

TEST_F(HostLoopTest, WindowAndApplicationEventsReachTheWorld) {
  struct Case {
    SDL_Event event;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {Window(SDL_WINDOWEVENT_FOCUS_GAINED), {"focus"}},
      {Window(SDL_WINDOWEVENT_FOCUS_LOST), {"blur"}},
      {Window(SDL_WINDOWEVENT_MINIMIZED), {"pause"}},
      {Window(SDL_WINDOWEVENT_RESTORED), {"resume"}},
      {Of(SDL_APP_WILLENTERBACKGROUND), {"pause"}},
      {Of(SDL_APP_DIDENTERFOREGROUND), {"resume"}},
      {Window(SDL_WINDOWEVENT_MOVED), {}},
  };
  HostLoop loop = Loop(Windowed());
  for (const Case& c : cases) {
    seen_.clear();
    Push(c.event);
    EXPECT_TRUE(loop.Step());
    EXPECT_EQ(seen_, c.seen) << "event " << c.event.type << "/" << int(c.event.window.event);
  }
  EXPECT_EQ(dts_.size(), std::size(cases));
}

// The frame in which the user closes the window still runs, so it ends like any other.
TEST_F(HostLoopTest, QuitEndsTheRunAfterItsFrame) {
  HostLoop loop = Loop(Windowed());
  EXPECT_TRUE(loop.Step());
  Push(Of(SDL_QUIT));
  EXPECT_FALSE(loop.Step());
  EXPECT_EQ(dts_.size(), 2u);
}

TEST_F(HostLoopTest, TheFrameEndsTheRun) {
  HostLoop loop = Loop(Windowed());
  frameResult_ = false;
  EXPECT_FALSE(loop.Step());
}

// Run steps until a frame ends the run, finishes once after that last frame and
// answers the finish's status.
TEST_F(HostLoopTest, RunStepsUntilTheEndThenFinishesOnce) {
  HostLoop loop(world_, Windowed(), [this](float dt) {
    dts_.push_back(dt);
    return dts_.size() < 3;
  });
  std::vector<size_t> framesAtFinish;
  const int status = loop.Run([&] {
    framesAtFinish.push_back(dts_.size());
    return 7;
  });
  EXPECT_EQ(status, 7);
  EXPECT_EQ(framesAtFinish, std::vector<size_t>{3});
}

TEST_F(HostLoopTest, ResizeReachesTheHost) {
  int resized = 0;
  HostLoop loop = Loop(Windowed(), [&] { ++resized; });
  Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(loop.Step());
  EXPECT_EQ(resized, 1);
}

TEST_F(HostLoopTest, LiveInputReachesInputUnlessTheRunBringsItsOwn) {
  for (bool live : {true, false}) {
    Input::Reset();
    HostLoop::Settings s = Windowed();
    s.liveInput = live;
    HostLoop loop = Loop(s);
    Push(LeftButtonDown());
    loop.Step();
    Input::BeginFrame();
    EXPECT_EQ(Input::GetMouseButton(0), live) << "live input " << live;
  }
}

// Without a window nothing is polled: a headless run is not ended or steered by
// events it never asked for.
TEST_F(HostLoopTest, HeadlessLeavesTheEventQueueAlone) {
  HostLoop::Settings s = Windowed();
  s.pumpEvents = false;
  HostLoop loop = Loop(s);
  Push(Of(SDL_QUIT));
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(loop.Step());
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 2);
}

TEST_F(HostLoopTest, FrameTimeIsFixedOrMeasured) {
  HostLoop::Settings s;
  s.fixedDt = true;
  s.fixedFrame = 0.02f;
  HostLoop fixed = Loop(s);
  fixed.Step();
  fixed.Step();
  s.fixedDt = false;
  HostLoop measured = Loop(s);
  measured.Step();
  ASSERT_EQ(dts_.size(), 3u);
  EXPECT_EQ(dts_[0], 0.02f);
  EXPECT_EQ(dts_[1], 0.02f);
  EXPECT_GT(dts_[2], 0.0f);  // a measured frame is never empty, even on a coarse clock
}

}  // namespace
