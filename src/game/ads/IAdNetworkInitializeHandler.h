#pragma once
// How a network adapter tells the ads manager that its SDK has started (or not).
#include <string_view>

#include "game/ads/AdNetwork.h"

namespace game {

class IAdNetworkInitializeHandler {
 public:
  virtual ~IAdNetworkInitializeHandler() = default;

  virtual void OnInitializeComplete(AdNetwork network, std::string_view text) = 0;
  virtual void OnInitializeFailed(AdNetwork network, std::string_view text) = 0;
};

}  // namespace game
