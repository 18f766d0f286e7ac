#pragma once
// Daily task identifiers; stored and compared by name.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace game {

enum class TaskIds : int32_t {
  DAILY_LOGIN = 0,
  PLAY_FOR_X_DAYS = 1,
  DEFEAT_X_BOSSES = 2,
  DEFEAT_A_BOSS_IN_X_MIN = 3,
  DESTROY_X_BOMBS = 4,
  BUY_A_NEW_TANK_VARIENT = 5,
  UPGRADE_TIGER_TANK = 6,
  USE_X_POWERUPS = 7,
  USE_X_BATTLEGROUNDS = 8,
  UPGRADE_MULTI_BULLETS_TO_LV_X = 9,
  UPGRADE_SHIELD_TO_LV_X = 10,
  UPGRADE_FREEZE_TO_LV_X = 11,
  UPGRADE_BULLET_FIRE_RATE_TO_LV_X = 12,
  UPGRADE_HEALTH_TO_LV_X = 13,
  UPGRADE_BULLET_DAMAGE_TO_LV_X = 14,
  CLAIM_X_FREE_GIFTS = 15,
  USE_MULTIPLE_BULLET_POWER_X_TIMES = 16,
  USE_FREEZE_POWER_X_TIMES = 17,
  USE_SHIELD_POWER_X_TIMES = 18,
  FINISH_X_BOSSES_IN_UNDER_X_MIN = 19,
  WATCH_X_REWARDED_ADS = 20,
  USE_ALL_POWER_UPS_TOGETHER_AT_A_TIME = 21,
  DEFEAT_X_BOSSES_WITH_50_PER_HEALTH_LEFT = 22,
};

inline constexpr std::string_view kTaskIdNames[] = {
    "DAILY_LOGIN",
    "PLAY_FOR_X_DAYS",
    "DEFEAT_X_BOSSES",
    "DEFEAT_A_BOSS_IN_X_MIN",
    "DESTROY_X_BOMBS",
    "BUY_A_NEW_TANK_VARIENT",
    "UPGRADE_TIGER_TANK",
    "USE_X_POWERUPS",
    "USE_X_BATTLEGROUNDS",
    "UPGRADE_MULTI_BULLETS_TO_LV_X",
    "UPGRADE_SHIELD_TO_LV_X",
    "UPGRADE_FREEZE_TO_LV_X",
    "UPGRADE_BULLET_FIRE_RATE_TO_LV_X",
    "UPGRADE_HEALTH_TO_LV_X",
    "UPGRADE_BULLET_DAMAGE_TO_LV_X",
    "CLAIM_X_FREE_GIFTS",
    "USE_MULTIPLE_BULLET_POWER_X_TIMES",
    "USE_FREEZE_POWER_X_TIMES",
    "USE_SHIELD_POWER_X_TIMES",
    "FINISH_X_BOSSES_IN_UNDER_X_MIN",
    "WATCH_X_REWARDED_ADS",
    "USE_ALL_POWER_UPS_TOGETHER_AT_A_TIME",
    "DEFEAT_X_BOSSES_WITH_50_PER_HEALTH_LEFT",
};

// The identifier's name, or an empty view for a value outside the enumeration.
constexpr std::string_view TaskIdName(TaskIds id) {
  auto i = static_cast<int32_t>(id);
  return i >= 0 && i < static_cast<int32_t>(std::size(kTaskIdNames)) ? kTaskIdNames[i] : std::string_view{};
}

// Parses an exact-case name; nullopt for anything else (such a task is shown but never counted).
constexpr std::optional<TaskIds> TaskIdFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kTaskIdNames); ++i)
    if (kTaskIdNames[i] == name) return static_cast<TaskIds>(i);
  return std::nullopt;
}

}  // namespace game
