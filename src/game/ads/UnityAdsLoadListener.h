#pragma once
// Forwards the secondary SDK's two load events to the callbacks it was made with.
#include <functional>
#include <string>
#include <string_view>

namespace game {

class UnityAdsLoadListener {
 public:
  using Loaded = std::function<void(const std::string& placementId)>;
  using Failed = std::function<void(const std::string& placementId, std::string_view error, std::string_view message)>;

  UnityAdsLoadListener(Loaded loaded, Failed failed) : _loaded(std::move(loaded)), _failed(std::move(failed)) {}

  void OnUnityAdsAdLoaded(const std::string& placementId) const {
    if (_loaded) _loaded(placementId);
  }
  void OnUnityAdsFailedToLoad(const std::string& placementId, std::string_view error, std::string_view message) const {
    if (_failed) _failed(placementId, error, message);
  }

 private:
  Loaded _loaded;
  Failed _failed;
};

}  // namespace game
