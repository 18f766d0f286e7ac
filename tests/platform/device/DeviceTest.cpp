/*
 * Checks the device settings and notices: opening web addresses, reachability, low-memory
 * listeners, value limits, and the records of quit and vibration. Device holds its state in static
 * members, so the fixture resets it before and after each test, and a log sink collects warnings.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

using platform::Device;
using platform::NetworkReachability;

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Device::Reset();
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level >= engine::LogLevel::Warning) warnings_.push_back(line);
    });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    Device::Reset();
  }
  int sink_ = 0;
  std::vector<std::string> warnings_;
};

TEST_F(DeviceTest, OpenUrlRefusesAndLogsAnythingButWebAddresses) {
  // Keeps the test from starting a real browser; an accepted address is still recorded.
  Device::SetLaunchBrowser(false);
  EXPECT_TRUE(Device::OpenURL("https://example.com/privacy"));
  EXPECT_EQ(Device::lastOpenedUrl(), "https://example.com/privacy");
  EXPECT_TRUE(warnings_.empty());

  // The last entry has a web scheme and is refused all the same because of its line break.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "https://exa\nmple.com"}) {
    warnings_.clear();
    EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    ASSERT_EQ(warnings_.size(), 1u) << bad;
    // The warning must stay on one line even when the refused address holds a line break.
    EXPECT_EQ(warnings_[0].find('\n'), std::string::npos);
  }
  // Refused addresses leave the last accepted one in place.
  EXPECT_EQ(Device::lastOpenedUrl(), "https://example.com/privacy");
}

TEST_F(DeviceTest, OfflineForcesNotReachable) {
  Device::SetReachabilityWithoutProbe(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Device::SetOffline(true);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  // Offline only hides the reachability set earlier, so it shows again without being set anew.
  Device::SetOffline(false);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(DeviceTest, LowMemoryListenersMayRemoveThemselves) {
  std::vector<int> calls;
  // Captured by reference because the first listener is made before the second one's handle is
  // known.
  int second = 0;
  const int first = Device::AddLowMemoryListener([&] {
    calls.push_back(1);
    Device::RemoveLowMemoryListener(second);
  });
  second = Device::AddLowMemoryListener([&] { calls.push_back(2); });
  // The first notice calls both, although the first listener removes the second during it. The
  // second notice calls the first alone and the third calls nobody, which gives 1, 2, 1.
  Device::NotifyLowMemory();  // both were listening when the notice came
  Device::NotifyLowMemory();
  Device::RemoveLowMemoryListener(first);
  Device::NotifyLowMemory();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST_F(DeviceTest, SettingsKeepSaneValues) {
  Device::SetQualityLevel(7);
  // Levels run from 0 to kQualityLevels - 1, and values outside are held to the nearest end.
  EXPECT_EQ(Device::qualityLevel(), Device::kQualityLevels - 1);
  Device::SetQualityLevel(-2);
  EXPECT_EQ(Device::qualityLevel(), 0);
  EXPECT_EQ(Device::QualityName(1), "Low");
  EXPECT_EQ(Device::QualityName(9), "Unknown");

  Device::SetTargetFrameRate(0);
  // A rate of 0 is stored as -1.
  EXPECT_EQ(Device::targetFrameRate(), -1);
  Device::SetTargetFrameRate(60);
  EXPECT_EQ(Device::targetFrameRate(), 60);
  Device::SetScreenSize(-5, 1920);
  // Each side is limited by itself: the negative width becomes 0 and the height is kept.
  EXPECT_EQ(Device::screenWidth(), 0);
  EXPECT_EQ(Device::screenHeight(), 1920);

  EXPECT_GT(Device::systemMemorySize(), 0);
}

TEST_F(DeviceTest, QuitAndVibrateAreRecorded) {
  EXPECT_FALSE(Device::quitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::quitRequested());
  Device::Vibrate();
  Device::Vibrate();
  EXPECT_EQ(Device::vibrationCount(), 2);
}

}  // namespace
