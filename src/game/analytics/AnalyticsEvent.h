/*
 * Defines the analytics events and parameters from two macro lists, each written once and expanded
 * twice: into the enumeration and into its name table. The two name functions look a value up in
 * its table and give the text that is sent. Because both expansions read the same list, a new
 * entry gets its value and its name together.
 */
#pragma once
// Analytics vocabularies: a member's name is sent as the event or parameter name, so
// the spelling of every member is part of what the analytics service receives.
#include <cstdint>
#include <string_view>

#include "engine/EnumNames.h"

// Each entry is X(name, value), and the caller supplies X. Values run from 0 to 82 without gaps.
// Each row but the last must end in a backslash, and a // comment inside the list would swallow
// the rows after it, since lines are joined before comments are removed. The level marks follow a
// pattern: lv_30 to lv_50 go in steps of 5 levels, then up to lv_500 in steps of 25. lv_200 is
// therefore 48 + (200 - 50) / 25 = 54. Levels between the marks have no member.
#define VELTRAX_ANALYTICS_EVENTS(X)     \
  X(free_gift, 0)                       \
  X(task_claim, 1)                      \
  X(settings, 2)                        \
  X(upgrade_btn, 3)                     \
  X(rate, 4)                            \
  X(damage, 5)                          \
  X(health, 6)                          \
  X(freeze_upgrade, 7)                  \
  X(multi_upgrade, 8)                   \
  X(shield_upgrade, 9)                  \
  X(tiger_upgrade_1, 10)                \
  X(tiger_upgrade_2, 11)                \
  X(tiger_upgrade_3, 12)                \
  X(granade_launcher_upgrade_1, 13)     \
  X(granade_launcher_upgrade_2, 14)     \
  X(granade_launcher_upgrade_3, 15)     \
  X(freeze_used, 16)                    \
  X(multi_used, 17)                     \
  X(shield_used, 18)                    \
  X(battleground_select, 19)            \
  X(theme_horror2, 20)                  \
  X(theme_china, 21)                    \
  X(theme_classic1, 22)                 \
  X(theme_classic2, 23)                 \
  X(theme_classic_city, 24)             \
  X(theme_horror1, 25)                  \
  X(theme_mountain_scene, 26)           \
  X(theme_snow1, 27)                    \
  X(theme_volcanoes, 28)                \
  X(theme_snow2, 29)                    \
  X(theme_night_lanterns, 30)           \
  X(level_complete, 31)                 \
  X(tank_skin_buy, 32)                  \
  X(special_tank_unlocked, 33)          \
  X(garage, 34)                         \
  X(shop_btn, 35)                       \
  X(tanks_btn, 36)                      \
  X(theme_btn, 37)                      \
  X(coin_multiply_post_level, 38)       \
  X(back_postlevel, 39)                 \
  X(powerup_postlevel, 40)              \
  X(revive_with_ad, 41)                 \
  X(revive_with_life, 42)               \
  X(nothanks, 43)                       \
  X(lv_30, 44)                          \
  X(lv_35, 45)                          \
  X(lv_40, 46)                          \
  X(lv_45, 47)                          \
  X(lv_50, 48)                          \
  X(lv_75, 49)                          \
  X(lv_100, 50)                         \
  X(lv_125, 51)                         \
  X(lv_150, 52)                         \
  X(lv_175, 53)                         \
  X(lv_200, 54)                         \
  X(lv_225, 55)                         \
  X(lv_250, 56)                         \
  X(lv_275, 57)                         \
  X(lv_300, 58)                         \
  X(lv_325, 59)                         \
  X(lv_350, 60)                         \
  X(lv_375, 61)                         \
  X(lv_400, 62)                         \
  X(lv_425, 63)                         \
  X(lv_450, 64)                         \
  X(lv_475, 65)                         \
  X(lv_500, 66)                         \
  X(stars_by_ad, 67)                    \
  X(coin_multiply, 68)                  \
  X(info, 69)                           \
  X(go_to_battle, 70)                   \
  X(buy_medals_by_ad, 71)               \
  X(continue_postlevel, 72)             \
  X(difficulty_level, 73)               \
  X(NotificationOfflineSend, 74)        \
  X(NotificationOfflineOpen, 75)        \
  X(NotificationOnlineOpen, 76)         \
  X(ability_btn, 77)                    \
  X(back_in_game, 78)                   \
  X(quit_home_startGame, 79)            \
  X(exit_home_startGame, 80)            \
  X(revive, 81)                         \
  X(dailyRewardClicked, 82)

// Built like the event list, with values from 0 to 15. None stands for "no parameter": the journal
// writer leaves params empty for it, so its name does not become a key there. difficulty_level is
// also an event, with value 73 there and 13 here; the two do not clash because each enumeration is
// a scoped enum class.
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

// The fixed int32_t base keeps the size of a value the same on every platform. Being scoped,
// members need the AnalyticsEvent:: prefix and do not turn into integers without a cast.
enum class AnalyticsEvent : int32_t { VELTRAX_ANALYTICS_EVENTS(VELTRAX_ENUM_MEMBER) };
// Expands the same list again for the name table that AnalyticsEventName reads. Adding an entry to
// the list is enough; the table needs no edit of its own.
VELTRAX_ENUM_NAMES(AnalyticsEvent, VELTRAX_ANALYTICS_EVENTS)

enum class AnalyticParameter : int32_t { VELTRAX_ANALYTIC_PARAMETERS(VELTRAX_ENUM_MEMBER) };
// Supplies kAnalyticParameterNames, so it has to stand before AnalyticParameterName, which uses
// it.
VELTRAX_ENUM_NAMES(AnalyticParameter, VELTRAX_ANALYTIC_PARAMETERS)

constexpr std::string_view AnalyticsEventName(AnalyticsEvent e) { return engine::EnumName(e, kAnalyticsEventNames); }

// constexpr, so a name can be worked out at compile time when the parameter is a constant.
constexpr std::string_view AnalyticParameterName(AnalyticParameter p) {
  return engine::EnumName(p, kAnalyticParameterNames);
}

}  // namespace game
