/*
 * Joins names and numbers into store keys without separators.
 */
#include "game/progression/TankKeys.h"

namespace game {

std::string TankKeys::Owned(std::string_view tankName, int32_t tankIndex) {
  return std::string(tankName) + std::to_string(tankIndex);
}

std::string TankKeys::ChosenSkin(std::string_view tankName, int32_t tankIndex) {
  return Owned(tankName, tankIndex) + "skin";
}

std::string TankKeys::SkinOwned(int32_t skinIndex, int32_t tankIndex) {
  std::string key = "tank_skin" + std::to_string(skinIndex);
  // Skin 2 gives "tank_skin2" for tank 0 and "tank_skin23" for tank 3.
  if (tankIndex > 0) key += std::to_string(tankIndex);
  return key;
}

int32_t TankKeys::Bounded(int32_t index, size_t count) {
  // A count of 0 also gives 0, so callers must test for an empty list.
  return index >= 0 && static_cast<size_t>(index) < count ? index : 0;
}

}  // namespace game
