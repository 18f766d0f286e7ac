#pragma once
// Device services in the style game scripts expect: screen, frame rate, sleep,
// vibration, internet reachability, memory, quality level, low memory, opening a
// web address and quitting. Main thread only, except internetReachability, which
// only reads the probe's cached result.
#include <functional>
#include <string>
#include <string_view>

#include "platform/device/ReachabilityProbe.h"

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
 public:
  // Drawable size in pixels; the host sets it at start and on every resize.
  static int screenWidth();
  static int screenHeight();
  static void SetScreenSize(int width, int height);

  static int refreshRate();  // Hz; 60 until the display is known
  static void SetRefreshRate(int hz);
  // -1: the platform's own pace (vsync).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Keeps the screen awake. Applied to the display now if video is up, else by
  // OnVideoReady.
  static void SetNeverSleep(bool on);
  static bool neverSleep();
  // The host calls this once the window exists: applies never-sleep and reads the
  // display's refresh rate.
  static void OnVideoReady();

  // A short vibration. Desktops have none: it is logged and counted.
  static void Vibrate();
  static int vibrationCount();

  // Never blocks: the probe's last result, NotReachable before its first check.
  // Offline mode forces NotReachable whatever the probe says.
  static NetworkReachability internetReachability();
  static void SetOffline(bool offline);
  static bool offline();
  // Starts (or restarts) the background connectivity probe.
  static void StartReachabilityProbe(const ReachabilityProbe::Config& config);
  static void StopReachabilityProbe();
  // What is reported while no probe runs (tests, hosts without a network).
  static void SetReachabilityWithoutProbe(NetworkReachability reachability);

  static int systemMemorySize();  // MB
  static int qualityLevel();
  static void SetQualityLevel(int level);  // clamped to [0, kQualityLevels)
  static constexpr int kQualityLevels = 4;
  static std::string_view QualityName(int level);

  // Listeners run on the main thread when the system reports low memory.
  using LowMemoryListener = std::function<void()>;
  static int AddLowMemoryListener(LowMemoryListener listener);  // id for removal
  static void RemoveLowMemoryListener(int id);
  static void NotifyLowMemory();

  // Opens an http or https address in the browser; anything else is refused and
  // logged. With launching off (headless, tests) the address is only logged.
  // Returns true when the address was accepted.
  static bool OpenURL(std::string_view url);
  static void SetLaunchBrowser(bool launch);
  static const std::string& lastOpenedUrl();

  // Asks the host to end the program at the end of the frame.
  static void Quit();
  static bool quitRequested();

  // Back to start-up values; stops the probe (tests).
  static void Reset();
};

}  // namespace platform
