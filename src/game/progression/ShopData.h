#pragma once
// The shop document: the themes in display order and the one owned from the start.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/progression/ThemeData.h"

namespace game {

struct ShopData {
  int32_t defaultThemeID = 0;
  std::vector<ThemeData> themeData;

  // Throws platform::JsonError on malformed text or wrong member types.
  static ShopData FromJson(std::string_view text);
  // Position in themeData of the theme with this id, or -1.
  int IndexOfTheme(int32_t id) const;
};

}  // namespace game
