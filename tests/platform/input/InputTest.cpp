#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/FreshProcess.h"

using platform::Input;
using platform::KeyCode;
using platform::PointerPhase;
using platform::TouchPhase;

namespace {

// What a script sees in one frame.
struct Seen {
  int touches;
  TouchPhase phase;  // of touch 0, when there is one
  bool held, down, up;
};

class InputTest : public testing_support::FreshProcessTest {
 protected:

  // Runs one frame: events queued by `before` are applied at its start.
  Seen Frame(const std::function<void()>& before = {}) {
    if (before) before();
    Input::BeginFrame();
    Seen seen{Input::touchCount(), Input::GetTouch(0).phase, Input::GetMouseButton(0),
              Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)};
    Input::EndFrame();
    return seen;
  }
};

void ExpectSeen(const Seen& got, const Seen& want, int frame) {
  SCOPED_TRACE(frame);
  EXPECT_EQ(got.touches, want.touches);
  if (want.touches > 0) {
    EXPECT_EQ(got.phase, want.phase);
  }
  EXPECT_EQ(got.held, want.held);
  EXPECT_EQ(got.down, want.down);
  EXPECT_EQ(got.up, want.up);
}

TEST_F(InputTest, HeldMouseIsOneTouchThroughItsPhases) {
  const std::vector<std::pair<std::function<void()>, Seen>> frames = {
      {[] { Input::InjectPointer(PointerPhase::Down, 100, 200); }, {1, TouchPhase::Began, true, true, false}},
      {{}, {1, TouchPhase::Stationary, true, false, false}},
      {[] { Input::InjectPointer(PointerPhase::Move, 130, 190); }, {1, TouchPhase::Moved, true, false, false}},
      {{}, {1, TouchPhase::Stationary, true, false, false}},
      // The lifting frame still counts the touch, as the touch-area release rule needs.
      {[] { Input::InjectPointer(PointerPhase::Up, 130, 190); }, {1, TouchPhase::Ended, false, false, true}},
      {{}, {0, TouchPhase::Ended, false, false, false}},
  };
  for (size_t i = 0; i < frames.size(); ++i) ExpectSeen(Frame(frames[i].first), frames[i].second, static_cast<int>(i));
}

TEST_F(InputTest, MovedTouchReportsPositionAndDelta) {
  Frame([] { Input::InjectPointer(PointerPhase::Down, 100, 200); });
  Input::InjectPointer(PointerPhase::Move, 110, 205);
  Input::InjectPointer(PointerPhase::Move, 130, 190);
  Input::BeginFrame();
  const platform::Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.position, (engine::Vec2{130, 190}));
  EXPECT_EQ(t.deltaPosition, (engine::Vec2{30, -10}));
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{130, 190}));
  Input::EndFrame();
}

TEST_F(InputTest, TapInsideOneFrameIsSpreadOverTwo) {
  ExpectSeen(Frame([] {
               Input::InjectPointer(PointerPhase::Down, 5, 5);
               Input::InjectPointer(PointerPhase::Up, 5, 5);
             }),
             {1, TouchPhase::Began, true, true, false}, 0);
  ExpectSeen(Frame(), {1, TouchPhase::Ended, false, false, true}, 1);
  ExpectSeen(Frame(), {0, TouchPhase::Ended, false, false, false}, 2);
}

TEST_F(InputTest, EventsDuringAFrameWaitForTheNext) {
  Input::BeginFrame();
  Input::InjectPointer(PointerPhase::Down, 1, 1);  // e.g. an automation script inside Update
  EXPECT_EQ(Input::touchCount(), 0);
  Input::EndFrame();
  ExpectSeen(Frame(), {1, TouchPhase::Began, true, true, false}, 1);
}

TEST_F(InputTest, LiftingOneOfTwoFingersKeepsThePrimaryButtonHeld) {
  Frame([] {
    Input::InjectFinger(7, PointerPhase::Down, 10, 10);
    Input::InjectFinger(9, PointerPhase::Down, 50, 10);
  });
  Input::InjectFinger(7, PointerPhase::Up, 10, 10);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Input::EndFrame();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{50, 10}));
  // The remaining finger keeps its id; a new finger takes the lowest free one.
  const int keptId = Input::GetTouch(0).fingerId;
  Input::EndFrame();
  Frame([] { Input::InjectFinger(11, PointerPhase::Down, 70, 10); });
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).fingerId, keptId);
  EXPECT_NE(Input::GetTouch(1).fingerId, keptId);
  Input::EndFrame();
}

TEST_F(InputTest, FingerDrivesMousePositionAndPrimaryButton) {
  const Seen seen = Frame([] { Input::InjectFinger(3, PointerPhase::Down, 40, 60); });
  ExpectSeen(seen, {1, TouchPhase::Began, true, true, false}, 0);
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{40, 60}));
}

TEST_F(InputTest, HoverMovesTheMouseWithoutATouch) {
  const Seen seen = Frame([] { Input::InjectMouseMove(300, 400); });
  EXPECT_EQ(seen.touches, 0);
  EXPECT_FALSE(seen.held);
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{300, 400}));
}

TEST_F(InputTest, BackKeyIsDownForExactlyOneFrame) {
  Input::InjectBack();
  std::vector<bool> down, held;
  for (int i = 0; i < 3; ++i) {
    Input::BeginFrame();
    down.push_back(Input::GetKeyDown(KeyCode::Escape));
    held.push_back(Input::GetKey(KeyCode::Escape));
    Input::EndFrame();
  }
  EXPECT_EQ(down, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(held, (std::vector<bool>{true, false, false}));
}

TEST_F(InputTest, HeldKeyReportsDownOnceAndUpOnRelease) {
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::Space, true);  // a repeated press is not a second press
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Input::EndFrame();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  Input::EndFrame();
  Input::InjectKey(KeyCode::Space, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Input::EndFrame();
}

TEST_F(InputTest, OtherMouseButtonsAreNotTouches) {
  Input::InjectMouseButton(1, true);
  Input::InjectMouseButton(0, true);  // button 0 belongs to the pointer: ignored here
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  Input::EndFrame();
}

TEST_F(InputTest, OutOfRangeQueriesAreSafe) {
  Frame([] { Input::InjectPointer(PointerPhase::Down, 1, 1); });
  EXPECT_EQ(Input::GetTouch(1).fingerId, -1);
  EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);
  EXPECT_FALSE(Input::GetMouseButton(3));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(InputTest, MoreFingersThanSlotsAreDropped) {
  Frame([] {
    for (int i = 0; i < Input::kMaxTouches + 3; ++i) Input::InjectFinger(i, PointerPhase::Down, 1, 1);
  });
  EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
}

TEST_F(InputTest, ReleaseAllLiftsWhatIsHeldWithoutLosingAFreshPress) {
  Frame([] {
    Input::InjectPointer(PointerPhase::Down, 1, 1);
    Input::InjectKey(KeyCode::Space, true);
  });
  Input::InjectFinger(4, PointerPhase::Down, 9, 9);  // goes down in the same frame as the release
  Input::InjectReleaseAll();
  const Seen pressed = Frame();
  EXPECT_EQ(pressed.touches, 2);
  EXPECT_TRUE(pressed.held);
  const Seen released = Frame();
  EXPECT_EQ(released.touches, 2);
  EXPECT_EQ(released.phase, TouchPhase::Ended);
  EXPECT_TRUE(released.up);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Frame().touches, 0);
}

}  // namespace
