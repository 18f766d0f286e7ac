#pragma once
// The tank table (assets/TankData.json). Loaded once per process and shared: the
// UpgradeLevel values written into it at run time outlive a scene reload.
#include <memory>
#include <string_view>
#include <vector>

#include "game/progression/TankProperties.h"

namespace game {

struct TankDataScriptable {
  std::vector<TankProperties> Tanks;

  // Throws platform::JsonError on a malformed table.
  static TankDataScriptable FromJson(std::string_view text);
  // The built-in table, loaded on first use; an unreadable table is reported and gives a
  // single default tank so the game can still run.
  static std::shared_ptr<TankDataScriptable> Shared();
};

}  // namespace game
