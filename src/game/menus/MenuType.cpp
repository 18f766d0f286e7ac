/*
 * Turns a menu type into its text name by using the enum value as an index into a fixed table.
 */
#include "game/menus/MenuType.h"

#include <array>

namespace game {

std::string_view MenuTypeName(MenuType type) {
  // The order must follow the enum values, because the name at position 3, "Gameplay", is returned
  // for value 3; a misplaced entry would mislabel logs and screen objects.
  static constexpr std::array<std::string_view, kMenuTypeCount> kNames{
      "None",         "Main",          "Credit",      "Gameplay",       "Exit",
      "CompleteStage", "GameOver",     "Pause",       "Setting",        "Revive",
      "Life",         "NotEnoughStars", "Restart",    "Shop",           "AddStar",
      "Home",         "ExitGameplay",  "RewardMultiplier", "DailyReward", "BattleGrounds",
      "UpgradeInfo",  "DailyTask",     "FreeGift",    "LevelComplete",  "NoInternet",
      "OldRevive",    "UpgradeTank",   "RegularUpgrade", "UpgradeTankGarage"};
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= kMenuTypeCount) return "Unknown";
  return kNames[static_cast<size_t>(index)];
}

}  // namespace game
