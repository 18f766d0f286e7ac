#pragma once
// The gameplay scene on a fresh process with the wall clock pinned, for the daily
// reward, free gift, task and boss-win screens: taps through the event system, the
// toasts and reminders of the case in order, and restarts that keep the store (a scene
// reload builds every screen and its logic again, as a new start of the game does).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/AdsManager.h"
#include "game/menus/MenuController.h"
#include "game/scene/GameplayScene.h"
#include "game/session/Utils.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "platform/device/Device.h"
#include "platform/notify/LocalNotifications.h"
#include "support/SceneFixture.h"
#include "ui/EventSystem.h"

namespace game::test {

// A UTC instant given as ISO 8601 text with its zone.
inline int64_t At(std::string_view iso) { return platform::FileTime::ParseIso8601(iso)->ticks; }
inline constexpr int64_t kSecond = platform::FileTime::kTicksPerSecond;
inline constexpr int64_t kHour = 3600 * kSecond;
inline constexpr int64_t kDay = 24 * kHour;

class RetentionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Online, so ads can be asked for.
    platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    Utils::SetToastSink({});
    platform::WallClock::UseSystemClock();
  }

  // Starts the game (again) at `now` on the store as it is.
  void StartAt(int64_t now) {
    platform::WallClock::Pin(now, 0);
    scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    // The loading scene starts the ad networks; this one is entered directly.
    if (AdsManager* ads = AdsManager::Instance(); ads && !ads->initialized()) ads->InitializeAdNetworkHandler();
    scene.Step();
    Utils::SetToastSink([this](std::string_view m, float s) { toasts.push_back(std::string(m) + " @" + Seconds(s)); });
  }
  // The clock moves to `now` without a restart.
  static void SetClock(int64_t now) { platform::WallClock::Pin(now, 0); }
  ui::TapResult Tap(std::string_view name) {
    ui::EventSystem* events = ui::EventSystem::Current();
    const ui::TapResult r = events ? events->Tap(name) : ui::TapResult::NotFound;
    scene.Step();
    return r;
  }
  // Taps, then lets the screens' motion settle.
  void TapAndSettle(std::string_view name) {
    ASSERT_EQ(Tap(name), ui::TapResult::Tapped) << name;
    scene.StepSeconds(0.5f);
  }
  static MenuType Current() {
    MenuController* mc = MenuController::Instance();
    return mc ? mc->GetCurrentMenu() : MenuType::None;
  }
  static std::string Seconds(float s) {
    std::string t = std::to_string(s);
    return t.substr(0, t.find('.') + 2);
  }

  // The pending reminder of `id` as "title / text in N s" from the clock's now; empty
  // when none is pending.
  static std::string Reminder(int32_t id) {
    for (const platform::ScheduledNotification& n : platform::LocalNotifications::pending())
      if (n.id == id)
        return n.title + " / " + n.text + " in " + std::to_string((n.due - platform::WallClock::NowFileTime()) / kSecond) +
               " s";
    return {};
  }

  SceneWorld scene{1};
  std::vector<std::string> toasts;
};

}  // namespace game::test
