#pragma once
// A network's ad unit ids per placement. The ids are values of the build, never of the
// code: this build has no network account, so every network gets ids its simulated SDK
// understands ("<network>/<platform>/<placement>").
#include <map>
#include <string>
#include <vector>

#include "game/ads/AdTypeEnum.h"

namespace game {

struct AdsPlacements {
  struct PlacementId {
    AdTypeEnum key = AdTypeEnum::None;
    std::string androidId;
    std::string iosId;
  };
  std::vector<PlacementId> adsIds;

  // Every placement of AdTypeEnum except None, with simulated ids for `network`.
  static AdsPlacements Simulated(std::string_view network);
  // placement -> androidId. A placement listed twice keeps its first id (the later one
  // is reported, not thrown).
  std::map<AdTypeEnum, std::string> AndroidIds() const;
};

}  // namespace game
