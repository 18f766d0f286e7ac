#pragma once
// The store keys of tanks and skins, built from the tank's name and index in decimal.
// Their formats are what saved games hold, so they stay as they are even though two
// of them can spell the same text (tank 0 skin 11 and tank 1 skin 1 are both
// "tank_skin11"); StoreKeyCheck proves the shipped tables never do.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class TankKeys {
 public:
  // name + tank index: 1 when owned.
  static std::string Owned(std::string_view tankName, int32_t tankIndex);
  // name + tank index + "skin": the tank's chosen skin.
  static std::string ChosenSkin(std::string_view tankName, int32_t tankIndex);
  // "tank_skin" + skin index, followed by the tank index for every tank but tank 0.
  static std::string SkinOwned(int32_t skinIndex, int32_t tankIndex);

  // A stored index used to pick from a list of `count`: itself when in range, else 0.
  static int32_t Bounded(int32_t index, size_t count);
};

}  // namespace game
