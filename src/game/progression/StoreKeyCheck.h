#pragma once
// Ownership keys are built from names and positions, so two tables can spell the same
// key and one purchase would then unlock something else. This gathers the keys each
// table generates and finds the ones spelled more than once.
#include <span>
#include <string>
#include <vector>

#include "game/progression/StarData.h"
#include "game/progression/TankProperties.h"
#include "game/progression/TankSkinData.h"

namespace game {

struct ShopData;

class StoreKeyCheck {
 public:
  // Every key of the tanks (owned, chosen skin, upgrade level), of their skins (owned)
  // and of the star offers (ads still needed).
  static std::vector<std::string> TankAndOfferKeys(const std::vector<TankProperties>& tanks,
                                                   const std::vector<TankSkinData>& skins,
                                                   std::span<const StarData> offers);
  // The owned key of every theme of the document.
  static std::vector<std::string> ThemeKeys(const ShopData& shop);
  // The keys that occur more than once, each named once, in sorted order.
  static std::vector<std::string> Repeated(std::vector<std::string> keys);
};

}  // namespace game
