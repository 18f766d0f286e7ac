#pragma once
// The reports a network adapter sends to the ads manager; `text` is the adapter's own
// description of what happened.
#include <string_view>

#include "game/ads/AdNetwork.h"
#include "game/ads/AdTypeEnum.h"

namespace game {

class IAdNetworkCallBackHandler {
 public:
  virtual ~IAdNetworkCallBackHandler() = default;

  virtual void OnAdLoaded(AdNetwork network, AdTypeEnum placement, std::string_view text) = 0;
  virtual void OnAdLoadFailed(AdNetwork network, AdTypeEnum placement, std::string_view text) = 0;
  virtual void OnAdShowStart(AdNetwork network, AdType kind, AdTypeEnum placement, std::string_view text) = 0;
  virtual void OnAdShow(AdNetwork network, AdType kind, AdTypeEnum placement, std::string_view text) = 0;
  virtual void OnAdShowComplete(AdNetwork network, AdTypeEnum placement, std::string_view text) = 0;
  virtual void OnAdShowFailed(AdNetwork network, AdTypeEnum placement, std::string_view text) = 0;
  virtual void OnAdClose(AdNetwork network, AdTypeEnum placement, std::string_view text) = 0;
};

}  // namespace game
