#pragma once
// One star offer of the shop: watch adCount rewarded ads, get rewardAmount stars. The
// ads still needed are stored under the offer's id.
#include <array>
#include <cstdint>
#include <string>

namespace game {

struct StarData {
  std::string id;  // store key
  std::string name;
  int32_t adCount = 1;
  int32_t rewardAmount = 0;
};

// The offers the shop shows, in order.
inline const std::array<StarData, 3>& StarOffers() {
  static const std::array<StarData, 3> offers{{
      {"StarShop_0", "Pouch of stars", 3, 100},
      {"StarShop_1", "Bag of stars", 5, 250},
      {"StarShop_2", "Chest of stars", 8, 600},
  }};
  return offers;
}

}  // namespace game
