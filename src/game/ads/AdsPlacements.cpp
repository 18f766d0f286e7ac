/*
 * Builds simulated ad unit ids for a network and turns such a list into a lookup from placement to
 * Android id.
 */
#include "game/ads/AdsPlacements.h"

#include "engine/Log.h"

namespace game {

AdsPlacements AdsPlacements::Simulated(std::string_view network) {
  AdsPlacements p;
  // Relies on placement values running from 1 to 17 without gaps; BannerAd for Unity becomes
  // "Unity/android/BannerAd".
  for (int v = static_cast<int>(AdTypeEnum::BannerAd); v <= static_cast<int>(AdTypeEnum::NativeAd); ++v) {
    const auto key = static_cast<AdTypeEnum>(v);
    const std::string name(AdTypeEnumName(key));
    p.adsIds.push_back({key, std::string(network) + "/android/" + name, std::string(network) + "/ios/" + name});
  }
  return p;
}

std::map<AdTypeEnum, std::string> AdsPlacements::AndroidIds() const {
  std::map<AdTypeEnum, std::string> ids;
  for (const PlacementId& entry : adsIds)
    if (!ids.emplace(entry.key, entry.androidId).second)
      engine::Log::Error("Ad placement {0} is listed twice; keeping its first id", AdTypeEnumName(entry.key));
  return ids;
}

}  // namespace game
