#pragma once
// The skins of one tank (assets/TankSkins.json holds one entry per tank, in tank order).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/progression/TankSkins.h"

namespace game {

struct TankSkinData {
  int32_t ParentTankIndex = 0;
  std::vector<TankSkins> Skins;

  // Throws platform::JsonError on a malformed table.
  static std::vector<TankSkinData> ListFromJson(std::string_view text);
  // The built-in tables, loaded on first use; an unreadable table is reported and gives a
  // single plain skin.
  static std::shared_ptr<const std::vector<TankSkinData>> Shared();
};

}  // namespace game
