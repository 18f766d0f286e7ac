#pragma once
// Daily task identifiers; stored and compared by name.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_TASK_IDS(X)                      \
  X(DAILY_LOGIN, 0)                              \
  X(PLAY_FOR_X_DAYS, 1)                          \
  X(DEFEAT_X_BOSSES, 2)                          \
  X(DEFEAT_A_BOSS_IN_X_MIN, 3)                   \
  X(DESTROY_X_BOMBS, 4)                          \
  X(BUY_A_NEW_TANK_VARIENT, 5)                   \
  X(UPGRADE_TIGER_TANK, 6)                       \
  X(USE_X_POWERUPS, 7)                           \
  X(USE_X_BATTLEGROUNDS, 8)                      \
  X(UPGRADE_MULTI_BULLETS_TO_LV_X, 9)            \
  X(UPGRADE_SHIELD_TO_LV_X, 10)                  \
  X(UPGRADE_FREEZE_TO_LV_X, 11)                  \
  X(UPGRADE_BULLET_FIRE_RATE_TO_LV_X, 12)        \
  X(UPGRADE_HEALTH_TO_LV_X, 13)                  \
  X(UPGRADE_BULLET_DAMAGE_TO_LV_X, 14)           \
  X(CLAIM_X_FREE_GIFTS, 15)                      \
  X(USE_MULTIPLE_BULLET_POWER_X_TIMES, 16)       \
  X(USE_FREEZE_POWER_X_TIMES, 17)                \
  X(USE_SHIELD_POWER_X_TIMES, 18)                \
  X(FINISH_X_BOSSES_IN_UNDER_X_MIN, 19)          \
  X(WATCH_X_REWARDED_ADS, 20)                    \
  X(USE_ALL_POWER_UPS_TOGETHER_AT_A_TIME, 21)    \
  X(DEFEAT_X_BOSSES_WITH_50_PER_HEALTH_LEFT, 22)

namespace game {

enum class TaskIds : int32_t { VELTRAX_TASK_IDS(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(TaskIds, VELTRAX_TASK_IDS)

// The identifier's name, or an empty view for a value outside the enumeration.
constexpr std::string_view TaskIdName(TaskIds id) { return engine::EnumName(id, kTaskIdsNames); }

// Parses an exact-case name; nullopt for anything else (such a task is shown but never counted).
constexpr std::optional<TaskIds> TaskIdFromName(std::string_view name) {
  return engine::EnumFromName<TaskIds>(name, kTaskIdsNames);
}

}  // namespace game
