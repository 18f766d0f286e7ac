#pragma once
// The start-up fetch of the remote configuration (the loading screen's third step).
// Offline, or with no server named, it fetches nothing and hands over to the ads step at
// once. Otherwise it asks the server named on the command line, or by the stored
// "RemoteConfigUrl" setting,
// activates what arrived and copies every remote key into the store (RemoteKeyTable),
// then tells the loading screen the step has ended, whatever the outcome.
//
// The fetch outlives this object: the loading scene may be gone by the time a slow
// server answers. A late answer still writes the store and the live ads manager, and
// skips only what belonged to the dead scene.
#include "engine/Object.h"
#include "game/session/Singleton.h"

namespace platform {
class RemoteConfig;
}

namespace game {

class FirebaseRemoteHelper : public Singleton<FirebaseRemoteHelper> {
 public:
  static constexpr const char* kServerUrlKey = "RemoteConfigUrl";

  // When false, a completed fetch copies nothing.
  bool fetch = true;

  // Starts the fetch and returns at once.
  void InitializeFirebaseRC();

 private:
  // `copy` is the fetch switch as it was at the start, for a helper that is gone.
  static void FetchComplete(engine::Ref<FirebaseRemoteHelper> self, bool copy, bool completed);

  platform::RemoteConfig* _config = nullptr;
};

}  // namespace game
