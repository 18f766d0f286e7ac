/*
 * Works out once whether the run is live and sets the static device services to match; only the
 * probe is undone at the end.
 */
#include "app/DeviceHost.h"

#include "platform/device/Device.h"
#include "platform/notify/LocalNotifications.h"
#include "render/Screen.h"

namespace app {

using platform::Device;

DeviceHost::DeviceHost(const Options& options, bool windowed) {
  // A replay counts as not live even in a window.
  const bool live = windowed && !options.testMode && options.replayPath.empty();
  Device::SetLaunchBrowser(live);
  platform::LocalNotifications::SetDesktopPopups(live);
  if (live) {
    Device::StartReachabilityProbe({});
  } else {
    Device::StopReachabilityProbe();
    Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  if (windowed) Device::OnVideoReady();
  // The first scene loads before any frame has synced the size, so it is set here.
  SyncScreenSize();
}

DeviceHost::~DeviceHost() { Device::StopReachabilityProbe(); }

void DeviceHost::SyncScreenSize() { Device::SetScreenSize(render::Screen::width(), render::Screen::height()); }

}  // namespace app
