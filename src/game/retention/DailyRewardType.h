#pragma once
// What one day of the daily reward calendar gives. Documents name it exactly as the
// member ("STAR", "TANK", ...).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_DAILY_REWARD_TYPES(X) \
  X(STAR, 0)                          \
  X(TANK, 1)                          \
  X(MULTIBULLET, 2)                   \
  X(FREEZE, 3)                        \
  X(SHIELD, 4)

namespace game {

enum class DailyRewardType : int32_t { VELTRAX_DAILY_REWARD_TYPES(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(DailyRewardType, VELTRAX_DAILY_REWARD_TYPES)

constexpr std::string_view DailyRewardTypeName(DailyRewardType t) { return engine::EnumName(t, kDailyRewardTypeNames); }
constexpr std::optional<DailyRewardType> DailyRewardTypeFromName(std::string_view name) {
  return engine::EnumFromName<DailyRewardType>(name, kDailyRewardTypeNames);
}

}  // namespace game
