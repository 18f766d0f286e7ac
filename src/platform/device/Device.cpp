/*
 * Holds the device settings in one process-wide state that the static methods read and write, and
 * passes some of them on to SDL. A setting may arrive before SDL can take it: never-sleep is
 * stored at once and applied again by OnVideoReady. Reachability is answered from the offline flag
 * first, then the probe, then the value set for running without one. Reset swaps in a fresh state,
 * which also ends a running probe and forgets the listeners.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "platform/device/UrlCheck.h"
#include "platform/journal/Journal.h"

namespace platform {
namespace {

constexpr int kDefaultRefreshRate = 60;
constexpr int kDefaultQualityLevel = 2;

struct State {
  int width = 0, height = 0;
  int refreshRate = kDefaultRefreshRate;
  int targetFrameRate = -1;
  bool neverSleep = false;
  int vibrations = 0;
  bool offline = false;
  std::unique_ptr<ReachabilityProbe> probe;
  NetworkReachability withoutProbe = NetworkReachability::NotReachable;
  int qualityLevel = kDefaultQualityLevel;
  std::vector<std::pair<int, Device::LowMemoryListener>> lowMemoryListeners;
  int nextListenerId = 1;
  bool launchBrowser = true;
  std::string lastUrl;
  bool quit = false;
};

State& S() {
  static State state;
  return state;
}

void ApplyNeverSleep() {
  // Without video there is no screen saver to control; the wish stays in the state until
  // OnVideoReady applies it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (S().neverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace

int Device::screenWidth() { return S().width; }
int Device::screenHeight() { return S().height; }
void Device::SetScreenSize(int width, int height) {
  S().width = width > 0 ? width : 0;
  S().height = height > 0 ? height : 0;
}

int Device::refreshRate() { return S().refreshRate; }
void Device::SetRefreshRate(int hz) { S().refreshRate = hz > 0 ? hz : kDefaultRefreshRate; }
int Device::targetFrameRate() { return S().targetFrameRate; }
// Zero and negative rates fold into -1, so readers have a single value to test for "no target".
void Device::SetTargetFrameRate(int fps) { S().targetFrameRate = fps > 0 ? fps : -1; }

void Device::SetNeverSleep(bool on) {
  S().neverSleep = on;
  ApplyNeverSleep();
}
bool Device::neverSleep() { return S().neverSleep; }

void Device::OnVideoReady() {
  ApplyNeverSleep();
  SDL_DisplayMode mode{};
  // SDL reports 0 when the rate is unspecified. Testing here keeps the rate already set, where
  // SetRefreshRate(0) would put it back to 60.
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) SetRefreshRate(mode.refresh_rate);
}

void Device::Vibrate() {
  ++S().vibrations;
  engine::Log::Info("vibrate");
}
int Device::vibrationCount() { return S().vibrations; }

// A probe that has not finished its first check holds Unknown, which reads as NotReachable just
// like a failed check.
NetworkReachability Device::internetReachability() {
  const State& s = S();
  if (s.offline) return NetworkReachability::NotReachable;
  if (!s.probe) return s.withoutProbe;
  // A desktop reaches the internet through its local network.
  return s.probe->result() == ReachabilityProbe::Result::Reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                    : NetworkReachability::NotReachable;
}
void Device::SetOffline(bool offline) { S().offline = offline; }
bool Device::offline() { return S().offline; }

void Device::StartReachabilityProbe(const ReachabilityProbe::Config& config) {
  // Destroying the old probe first joins its worker, so two workers never overlap. Assignment
  // alone would build the new probe before ending the old one. The join can wait for a check in
  // progress.
  S().probe.reset();
  S().probe = std::make_unique<ReachabilityProbe>(config);
}
void Device::StopReachabilityProbe() { S().probe.reset(); }
void Device::SetReachabilityWithoutProbe(NetworkReachability reachability) { S().withoutProbe = reachability; }

int Device::systemMemorySize() { return SDL_GetSystemRAM(); }

int Device::qualityLevel() { return S().qualityLevel; }
// Keeps the level a valid index for QualityName: 7 becomes 3 and -1 becomes 0.
void Device::SetQualityLevel(int level) { S().qualityLevel = engine::Clamp(level, 0, kQualityLevels - 1); }
std::string_view Device::QualityName(int level) {
  static constexpr std::string_view kNames[kQualityLevels] = {"Very Low", "Low", "Medium", "High"};
  return level >= 0 && level < kQualityLevels ? kNames[level] : std::string_view("Unknown");
}

// Ids count up from 1 and are not reused when a listener leaves, so removing the same id twice
// does nothing the second time. Reset starts the count again.
int Device::AddLowMemoryListener(LowMemoryListener listener) {
  State& s = S();
  const int id = s.nextListenerId++;
  s.lowMemoryListeners.emplace_back(id, std::move(listener));
  return id;
}

void Device::RemoveLowMemoryListener(int id) {
  auto& list = S().lowMemoryListeners;
  std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void Device::NotifyLowMemory() {
  // A copy, so a listener may remove itself or others while the notice runs.
  const auto listeners = S().lowMemoryListeners;
  // A listener removed by an earlier one still runs in this round, because the copy holds it; one
  // added during the round waits for the next notice.
  for (const auto& [id, listener] : listeners)
    if (listener) listener();
}

// Returns false for a refused address and also when SDL cannot launch an accepted one.
bool Device::OpenURL(std::string_view url) {
  State& s = S();
  const bool web = IsWebUrl(url);
  // Both outcomes are journaled. A refused address can hold control characters or be very long, so
  // only its LoggableUrl form is written.
  if (Journal::enabled()) Journal::Write("url", {{"url", web ? std::string(url) : LoggableUrl(url)}, {"accepted", web}});
  if (!web) {
    engine::Log::Warning("refused to open address \"{0}\": only http and https are allowed", LoggableUrl(url));
    return false;
  }
  // Stored before the launch, so lastOpenedUrl also reports addresses that were only logged or
  // failed to open. The copy also supplies the terminating zero SDL needs, which a string_view
  // does not promise.
  s.lastUrl.assign(url);
  if (!s.launchBrowser) {
    engine::Log::Info("open address {0}", s.lastUrl);
    return true;
  }
  if (SDL_OpenURL(s.lastUrl.c_str()) != 0) {
    engine::Log::Warning("could not open address {0}: {1}", s.lastUrl, SDL_GetError());
    return false;
  }
  return true;
}
void Device::SetLaunchBrowser(bool launch) { S().launchBrowser = launch; }
const std::string& Device::lastOpenedUrl() { return S().lastUrl; }

void Device::Quit() {
  if (!S().quit) engine::Log::Info("quit requested");
  S().quit = true;
}
bool Device::quitRequested() { return S().quit; }

void Device::Reset() { S() = State{}; }

}  // namespace platform
