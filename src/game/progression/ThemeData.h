#pragma once
// One battleground theme of the shop document.
#include <cstdint>
#include <string>

namespace game {

struct ThemeData {
  int32_t id = 0;  // also the SelectedTheme value and the background index
  std::string name;  // with the item's position in the list, the ownership key
  std::string spriteName;
  int32_t coins = 0;
  bool isFree = false;
  std::string displayName;
};

}  // namespace game
