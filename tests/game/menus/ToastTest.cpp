/*
 * Follows toasts through their queue by stepping a world in 0.1 s frames and noting when a message
 * comes on screen. Messages go in through ShowMessage or through Utils::ShowToast, whose
 * process-wide sink leads to the newest toast. Run and Showing read the toast's own objects, so
 * the tests see what is displayed, and times are unscaled because toasts must move while the game
 * is paused.
 */
#include "game/menus/Toast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/session/Utils.h"
#include "support/FreshProcess.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {
namespace {

class ToastTest : public testing_support::FreshProcessTest {
 protected:
  // Runs before the members are destroyed, so the sink is cleared while the world still exists.
  ~ToastTest() override { Utils::SetToastSink({}); }
  // Steps 0.1 s frames for `seconds`, noting each message as it comes on screen.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
      world.Step(0.1f);
      const std::string now = Showing();
      // Only a change is noted, so the same text shown twice without a gap counts once.
      if (!now.empty() && now != last_) shown.push_back({now, static_cast<float>(world.time().unscaledTime)});
      last_ = now;
    }
  }
  std::string Showing() const {
    engine::GameObject* bg = toast->backgroundTransform ? &toast->backgroundTransform->gameObject() : nullptr;
    if (!bg || !bg->activeInHierarchy()) return {};
    return toast->messageTransform->gameObject().GetComponent<ui::Text>()->text;
  }
  struct Shown {
    std::string msg;
    float at;
  };
  engine::World world;
  Toast* toast = Toast::Build(world);
  std::vector<Shown> shown;
  std::string last_;
};

TEST_F(ToastTest, QueuedToastsShowInTurnForTheirTimePlusTheHideInRealTime) {
  world.Step(0.1f);
  engine::Time::SetTimeScale(0);  // paused: toasts still move
  toast->ShowMessage("one", 2);
  toast->ShowMessage("two", 2);
  Utils::ShowToast("three", 2);  // the game's toasts reach the newest toast
  EXPECT_EQ(Showing(), "one");
  Run(9);
  ASSERT_EQ(shown.size(), 3u);
  const float start = 0.1f;
  EXPECT_EQ(shown[0].msg, "one");
  EXPECT_EQ(shown[1].msg, "two");
  EXPECT_EQ(shown[2].msg, "three");
  // A toast takes its 2 s plus a 0.8 s hide, so the next ones start at 2.8 and 5.6 s; 0.11 allows
  // for one 0.1 s frame.
  EXPECT_NEAR(shown[1].at - start, 2.8f, 0.11f);
  EXPECT_NEAR(shown[2].at - start, 5.6f, 0.11f);
  EXPECT_FALSE(toast->isShowing);
  EXPECT_EQ(Showing(), "");
}

TEST_F(ToastTest, TheBackgroundFitsTheTextOneFrameLater) {
  toast->ShowMessage("not enough stars", 1);
  world.Step(0.1f);
  world.Step(0.1f);
  const float width = toast->messageTransform->gameObject().GetComponent<ui::Text>()->preferredWidth();
  EXPECT_GT(width, 0);
  EXPECT_FLOAT_EQ(toast->backgroundTransform->sizeDelta.x, width + Toast::kTextPadding);
}

TEST_F(ToastTest, ClearAllToastsDropsTheQueueAndStopsAHideUnderWay) {
  toast->ShowMessage("one", 1);
  toast->ShowMessage("two", 1);
  // 1.3 s falls between the end of the 1 s display and the end of the 0.8 s hide.
  Run(1.3f);  // "one" is hiding
  toast->ClearAllToasts();
  EXPECT_FALSE(toast->isShowing);
  EXPECT_EQ(toast->queued(), 0u);
  Run(3);
  EXPECT_EQ(shown.size(), 1u) << "neither the stopped hide nor the queue brings \"two\"";
  toast->ShowMessage("three", 1);
  EXPECT_EQ(Showing(), "three");
}

TEST_F(ToastTest, TheNewestLiveToastIsTheInstanceAndAGoneOneIsNone) {
  EXPECT_EQ(Toast::instance(), toast);
  Toast* second = Toast::Build(world);
  EXPECT_EQ(Toast::instance(), second);
  world.Destroy(&second->gameObject());
  world.Step(0.1f);
  // The older toast is still alive, but the newest one's place is not handed back to it.
  EXPECT_EQ(Toast::instance(), nullptr);
  Utils::ShowToast("nobody listens", 1);  // no crash, nothing shown
  EXPECT_EQ(Showing(), "");
}

}  // namespace
}  // namespace game
