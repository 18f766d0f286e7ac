#pragma once
// The process-wide state a test starts from and leaves behind. A binary run by hand
// runs all its cases in one process, so what one case changes must not reach the next:
// a fresh in-memory store behind the preference facades, no pending input, the device
// at its start-up values (but never opening a browser), a 1080 x 1920 screen for both
// the device and drawing, the random source at a known seed, no scripted ad outcomes,
// no crash entries, no journal open, no reminders pending and the assets found the
// default way.
// Game time needs no reset: it belongs to each engine::World, which starts at full speed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/CrashReporter.h"
#include "engine/Random.h"
#include "platform/automation/ScriptedAdOutcomes.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/journal/Journal.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/resources/Resources.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Prefs.h"
#include "render/Screen.h"

namespace testing_support {

class FreshProcess {
 public:
  static constexpr int kScreenWidth = 1080, kScreenHeight = 1920;

  explicit FreshProcess(uint64_t seed = 1) {
    Reset(seed);
    platform::Prefs::Bind(store_.get());
  }
  ~FreshProcess() {
    platform::Prefs::Bind(nullptr);
    Reset(1);
  }
  FreshProcess(const FreshProcess&) = delete;
  FreshProcess& operator=(const FreshProcess&) = delete;

  platform::PrefStore& store() { return *store_; }

 private:
  static void Reset(uint64_t seed) {
    platform::Input::Reset();
    platform::Device::Reset();
    platform::Device::SetLaunchBrowser(false);
    platform::Device::SetScreenSize(kScreenWidth, kScreenHeight);
    render::Screen::Set(kScreenWidth, kScreenHeight);
    engine::Random::InitState(seed);
    platform::ScriptedAdOutcomes::Clear();
    engine::CrashReporter::ClearEntries();
    platform::Journal::Close();
    platform::LocalNotifications::Reset();
    platform::Resources::SetAssetsFolder("");
  }

  std::unique_ptr<platform::PrefStore> store_ = platform::PrefStore::InMemory();
};

// A fixture on a fresh process. As a base class it is set up before the fixture's own
// members, so a world declared in the fixture is built on the fresh state and is torn
// down while the store is still bound.
template <class Fresh>
class FreshTest : public ::testing::Test {
 protected:
  platform::PrefStore& store() { return fresh_.store(); }

 private:
  Fresh fresh_;
};

using FreshProcessTest = FreshTest<FreshProcess>;

}  // namespace testing_support
