#include "platform/input/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "support/FreshProcess.h"

using platform::Device;
using platform::HandleSdlEvent;
using platform::Input;
using platform::KeyCode;

namespace {

class SdlEventsTest : public testing_support::FreshProcessTest {};

SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

TEST_F(SdlEventsTest, MouseWithItsTouchMirrorIsOneTouch) {
  EXPECT_TRUE(HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 20)));
  EXPECT_FALSE(HandleSdlEvent(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.1f, 0.1f)));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // No window is known, so window units are pixels; y is flipped to bottom-up.
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{100, 1900}));
  Input::EndFrame();
}

TEST_F(SdlEventsTest, FingerWithItsMouseMirrorIsOneTouch) {
  EXPECT_TRUE(HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 42, 0.5f, 0.25f)));
  EXPECT_FALSE(HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 540, 480)));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{540, 1440}));
  Input::EndFrame();
  EXPECT_TRUE(HandleSdlEvent(Finger(SDL_FINGERUP, 1, 42, 0.5f, 0.25f)));
  EXPECT_FALSE(HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 540, 480)));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::EndFrame();
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  Input::EndFrame();
}

TEST_F(SdlEventsTest, BackKeysAndRepeats) {
  struct Case {
    SDL_Scancode code;
    Uint8 repeat;
    bool taken;
    bool backDown;
  };
  const Case cases[] = {
      {SDL_SCANCODE_ESCAPE, 0, true, true},
      {SDL_SCANCODE_AC_BACK, 0, true, true},  // Android's back button
      {SDL_SCANCODE_ESCAPE, 1, false, false},  // auto-repeat is not a new press
      {SDL_SCANCODE_A, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.code));
    Input::Reset();
    EXPECT_EQ(HandleSdlEvent(Key(SDL_KEYDOWN, c.code, c.repeat)), c.taken);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), c.backDown);
    Input::EndFrame();
  }
}

TEST_F(SdlEventsTest, LowMemoryNoticeReachesListeners) {
  int notices = 0;
  Device::AddLowMemoryListener([&] { ++notices; });
  SDL_Event e{};
  e.type = SDL_APP_LOWMEMORY;
  EXPECT_TRUE(HandleSdlEvent(e));
  EXPECT_EQ(notices, 1);
}

TEST_F(SdlEventsTest, LosingFocusLiftsAHeldMouse) {
  HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 10));
  Input::BeginFrame();
  Input::EndFrame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  HandleSdlEvent(focus);  // the button's release will never come
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::EndFrame();
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  Input::EndFrame();
}

TEST(WindowToScreen, ScalesAndFlips) {
  struct Case {
    float x, y;
    int windowW, windowH, pixelW, pixelH;
    engine::Vec2 want;
  };
  const Case cases[] = {
      {0, 0, 1080, 1920, 1080, 1920, {0, 1920}},
      {1080, 1920, 1080, 1920, 1080, 1920, {1080, 0}},
      {10, 0, 540, 960, 1080, 1920, {20, 1920}},    // high-density display: 2 pixels per unit
      {10, 960, 540, 960, 1080, 1920, {20, 0}},
      {10, 100, 0, 0, 720, 1280, {10, 1180}},       // window unknown: units are pixels
  };
  for (const Case& c : cases) {
    const engine::Vec2 got = platform::WindowToScreen(c.x, c.y, c.windowW, c.windowH, c.pixelW, c.pixelH);
    EXPECT_EQ(got, c.want) << c.x << "," << c.y;
  }
}

}  // namespace
