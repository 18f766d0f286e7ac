/*
 * Collects the store keys that the tank, skin, offer and theme tables generate, and finds repeats
 * among them. The keys come from TankKeys and GameData, so a format change there is followed here.
 * A clash between the tank list and the theme list shows only if both are joined before Repeated.
 */
#include "game/progression/StoreKeyCheck.h"

#include <algorithm>

#include "game/progression/ShopData.h"
#include "game/progression/TankKeys.h"
#include "game/session/GameData.h"

namespace game {

std::vector<std::string> StoreKeyCheck::TankAndOfferKeys(const std::vector<TankProperties>& tanks,
                                                         const std::vector<TankSkinData>& skins,
                                                         std::span<const StarData> offers) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < tanks.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    keys.push_back(TankKeys::Owned(tanks[i].name, index));
    keys.push_back(TankKeys::ChosenSkin(tanks[i].name, index));
    keys.push_back(GameData::TankUpgradeKey(tanks[i].name, index));
  }
  // The position t in the skin table serves as the tank index.
  for (size_t t = 0; t < skins.size(); ++t)
    for (size_t s = 0; s < skins[t].Skins.size(); ++s)
      keys.push_back(TankKeys::SkinOwned(static_cast<int32_t>(s), static_cast<int32_t>(t)));
  for (const StarData& offer : offers) keys.push_back(offer.id);
  return keys;
}

std::vector<std::string> StoreKeyCheck::ThemeKeys(const ShopData& shop) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < shop.themeData.size(); ++i)
    keys.push_back(GameData::ThemeOwnedKey(shop.themeData[i].name, static_cast<int32_t>(i)));
  return keys;
}

std::vector<std::string> StoreKeyCheck::Repeated(std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> repeated;
  // Sorting put equal keys side by side. For a, a, a, b the key a is added at i = 1 and skipped at
  // i = 2, where it is already the last one recorded.
  for (size_t i = 1; i < keys.size(); ++i)
    if (keys[i] == keys[i - 1] && (repeated.empty() || repeated.back() != keys[i])) repeated.push_back(keys[i]);
  return repeated;
}

}  // namespace game
