/*
 * Fetches the remote settings at start-up and copies them into the game's own store. With a
 * connection and a server address, a fetch starts, then activation, then the copy. Failures are
 * logged and start-up still goes on: each way a fetch can end sets the same loading value, while
 * the offline path raises an event instead.
 */
#include "game/remoteconfig/FirebaseRemoteHelper.h"

#include "engine/Log.h"
#include "game/menus/LoadingMenu.h"
#include "game/remoteconfig/RemoteKeyTable.h"
#include "game/session/EventHandler.h"
#include "game/session/PrefAccess.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "platform/device/Device.h"
#include "platform/net/RemoteConfig.h"

namespace game {

void FirebaseRemoteHelper::InitializeFirebaseRC() {
  _config = &platform::RemoteConfig::DefaultInstance();
  // An address already set on the config wins; the stored one only fills a gap.
  if (_config->serverUrl().empty()) _config->SetServerUrl(prefs::String(kServerUrlKey, ""));
  // No server named counts as no service: start-up goes on at once, as offline.
  if (platform::Device::internetReachability() == platform::NetworkReachability::NotReachable ||
      _config->serverUrl().empty()) {
    engine::Log::Info("Remote config not ready!");
    EventHandler::InvokeCallFunction(4);
    return;
  }
  // The copy setting is captured now as a fallback, since the helper may be destroyed before the
  // fetch answers.
  _config->FetchAsync([self = engine::Ref<FirebaseRemoteHelper>(this), copy = fetch](bool completed) {
    FetchComplete(self, copy, completed);
  });
  engine::Log::Info("Remote config ready!");
}

void FirebaseRemoteHelper::FetchComplete(engine::Ref<FirebaseRemoteHelper> self, bool copy, bool completed) {
  platform::RemoteConfig& config = platform::RemoteConfig::DefaultInstance();
  if (!completed) {
    engine::Log::Error("Retrieval hasn't finished.");
    LoadingMenu::Value = 3;
    return;
  }
  if (config.info().lastFetchStatus != platform::RemoteConfig::LastFetchStatus::Success) {
    // The text is the established log line, braces and all.
    engine::Log::Write(engine::LogLevel::Error,
                       "FetchComplete was unsuccessful\n{nameof(info.LastFetchStatus)}: {info.LastFetchStatus}");
    LoadingMenu::Value = 3;
    return;
  }
  // The flag passed in is ignored, so the steps inside run whatever activation reports.
  config.ActivateAsync([self, copy](bool) {
    platform::RemoteConfig& active = platform::RemoteConfig::DefaultInstance();
    engine::Log::Info("Remote data loaded and ready for use. Last fetch time {0}.",
                      platform::FileTime::FormatIso8601(active.info().fetchTime, platform::WallClock::utcOffsetMinutes()));
    const FirebaseRemoteHelper* helper = self.get();
    // A living helper's current setting counts, even if it changed during the fetch; the captured
    // value is used only once the helper is gone.
    if (helper ? helper->fetch : copy) RemoteKeyTable::CopyAll(active);
    // Set after the copy, so whoever waits on this value finds the new settings already stored.
    LoadingMenu::Value = 3;
  });
  engine::Log::Info("calling 4nd func");
}

}  // namespace game
