#pragma once
// The device services' side of the host: the screen size they report, the display
// they read once a window exists, whether addresses open a browser and reminders pop
// up on the desktop, and where internet reachability comes from.
//
// Reachability: a windowed run asks the network through the background probe. A
// headless, test-mode or replayed run never does, so it plays the same whatever the
// machine's network: it reports a local network, and --offline forces none (the game
// reads Device::offline() for that in every case).
#include "app/CommandLine.h"

namespace app {

class DeviceHost {
 public:
  // Once the window (or the offscreen target) exists, before the first scene loads.
  DeviceHost(const Options& options, bool windowed);
  ~DeviceHost();  // stops the probe
  DeviceHost(const DeviceHost&) = delete;
  DeviceHost& operator=(const DeviceHost&) = delete;

  // Each frame and after a resize: the drawn size becomes the device's screen size.
  static void SyncScreenSize();
};

}  // namespace app
