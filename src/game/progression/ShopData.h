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
  // Not part of the document: whether it came from the cached remote copy.
  bool fromRemote = false;

  // Throws platform::JsonError on malformed text, wrong member types or a missing
  // "themeData". A negative price reads as 0 (it would pay the player for buying).
  static ShopData FromJson(std::string_view text);
  // The document the game uses: the cached remote copy ("ShopDataPrefs") when it is not
  // empty, parses and none of its owned keys clashes with another key of the game or
  // with each other; else the built-in "ShopData". A copy that does not parse is
  // reported on every attempt, a clashing one once; an unreadable built-in copy gives
  // an empty list.
  static ShopData Load();
  // Position in themeData of the theme with this id, or -1.
  int IndexOfTheme(int32_t id) const;
};

}  // namespace game
