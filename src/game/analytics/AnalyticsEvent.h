#pragma once
// Analytics vocabularies: a member's name is sent as the event or parameter name. Event
// members are added with the code that sends them; the parameter values are fixed.
#include <cstdint>
#include <string_view>

#include "engine/EnumNames.h"

#define VELTRAX_ANALYTICS_EVENTS(X) \
  X(level_complete, 0)              \
  X(coin_multiply_post_level, 1)    \
  X(revive_with_ad, 2)              \
  X(revive_with_life, 3)            \
  X(nothanks, 4)                    \
  X(coin_multiply, 5)               \
  X(revive, 6)                      \
  X(freeze_used, 7)                 \
  X(multi_used, 8)                  \
  X(shield_used, 9)                 \
  X(rate, 10)                       \
  X(health, 11)                     \
  X(freeze_upgrade, 12)             \
  X(multi_upgrade, 13)              \
  X(shield_upgrade, 14)             \
  X(damage, 15)                     \
  X(info, 16)                       \
  X(tiger_upgrade_1, 17)            \
  X(tiger_upgrade_2, 18)            \
  X(tiger_upgrade_3, 19)            \
  X(granade_launcher_upgrade_1, 20) \
  X(granade_launcher_upgrade_2, 21) \
  X(granade_launcher_upgrade_3, 22) \
  X(special_tank_unlocked, 23)      \
  X(tank_skin_buy, 24)              \
  X(theme_mountain_scene, 25)       \
  X(theme_horror2, 26)              \
  X(theme_horror1, 27)              \
  X(theme_classic1, 28)             \
  X(theme_classic2, 29)             \
  X(theme_snow1, 30)                \
  X(theme_snow2, 31)                \
  X(theme_volcanoes, 32)            \
  X(theme_china, 33)                \
  X(theme_night_lanterns, 34)       \
  X(theme_classic_city, 35)         \
  X(stars_by_ad, 36)                \
  X(tanks_btn, 37)                  \
  X(upgrade_btn, 38)                \
  X(shop_btn, 39)

#define VELTRAX_ANALYTIC_PARAMETERS(X) \
  X(None, 0)                           \
  X(battleground_index, 1)             \
  X(level_name, 2)                     \
  X(tank_name, 3)                      \
  X(set_name, 4)                       \
  X(power_name, 5)                     \
  X(with_ad, 6)                        \
  X(without_ad, 7)                     \
  X(info_type, 8)                      \
  X(ad_reward_amount, 9)               \
  X(current_level, 10)                 \
  X(coin_count, 11)                    \
  X(skin_index, 12)                    \
  X(difficulty_level, 13)              \
  X(intent, 14)                        \
  X(score, 15)

namespace game {

enum class AnalyticsEvent : int32_t { VELTRAX_ANALYTICS_EVENTS(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(AnalyticsEvent, VELTRAX_ANALYTICS_EVENTS)

enum class AnalyticParameter : int32_t { VELTRAX_ANALYTIC_PARAMETERS(VELTRAX_ENUM_MEMBER) };
VELTRAX_ENUM_NAMES(AnalyticParameter, VELTRAX_ANALYTIC_PARAMETERS)

constexpr std::string_view AnalyticsEventName(AnalyticsEvent e) { return engine::EnumName(e, kAnalyticsEventNames); }

constexpr std::string_view AnalyticParameterName(AnalyticParameter p) {
  return engine::EnumName(p, kAnalyticParameterNames);
}

}  // namespace game
