#pragma once
// The ad networks by their fixed numbers; names as the remote network order spells them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class AdNetwork : int32_t { AdMob = 0, Unity = 1, Facebook = 2, AppLovin = 3 };

constexpr std::string_view AdNetworkName(AdNetwork n) {
  switch (n) {
    case AdNetwork::AdMob: return "AdMob";
    case AdNetwork::Unity: return "Unity";
    case AdNetwork::Facebook: return "Facebook";
    case AdNetwork::AppLovin: return "AppLovin";
  }
  return "Unknown";
}

// The member named exactly `name` (no trimming, case as declared), or nullopt.
constexpr std::optional<AdNetwork> AdNetworkFromName(std::string_view name) {
  if (name == "AdMob") return AdNetwork::AdMob;
  if (name == "Unity") return AdNetwork::Unity;
  if (name == "Facebook") return AdNetwork::Facebook;
  if (name == "AppLovin") return AdNetwork::AppLovin;
  return std::nullopt;
}

}  // namespace game
