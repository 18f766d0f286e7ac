#pragma once
// Analytics vocabularies: a member's name is sent as the event or parameter name. Event
// members are added with the code that sends them; the parameter values are fixed.
#include <cstdint>
#include <string_view>

namespace game {

enum class AnalyticsEvent : int32_t {
  level_complete,
  coin_multiply_post_level,
  revive_with_ad,
  revive_with_life,
  nothanks,
  coin_multiply,
  revive,
  freeze_used,
  multi_used,
  shield_used,
};

enum class AnalyticParameter : int32_t {
  None = 0,
  battleground_index = 1,
  level_name = 2,
  tank_name = 3,
  set_name = 4,
  power_name = 5,
  with_ad = 6,
  without_ad = 7,
  info_type = 8,
  ad_reward_amount = 9,
  current_level = 10,
  coin_count = 11,
  skin_index = 12,
  difficulty_level = 13,
  intent = 14,
  score = 15,
};

constexpr std::string_view AnalyticsEventName(AnalyticsEvent e) {
  switch (e) {
    case AnalyticsEvent::level_complete: return "level_complete";
    case AnalyticsEvent::coin_multiply_post_level: return "coin_multiply_post_level";
    case AnalyticsEvent::revive_with_ad: return "revive_with_ad";
    case AnalyticsEvent::revive_with_life: return "revive_with_life";
    case AnalyticsEvent::nothanks: return "nothanks";
    case AnalyticsEvent::coin_multiply: return "coin_multiply";
    case AnalyticsEvent::revive: return "revive";
    case AnalyticsEvent::freeze_used: return "freeze_used";
    case AnalyticsEvent::multi_used: return "multi_used";
    case AnalyticsEvent::shield_used: return "shield_used";
  }
  return {};
}

constexpr std::string_view AnalyticParameterName(AnalyticParameter p) {
  switch (p) {
    case AnalyticParameter::None: return "None";
    case AnalyticParameter::battleground_index: return "battleground_index";
    case AnalyticParameter::level_name: return "level_name";
    case AnalyticParameter::tank_name: return "tank_name";
    case AnalyticParameter::set_name: return "set_name";
    case AnalyticParameter::power_name: return "power_name";
    case AnalyticParameter::with_ad: return "with_ad";
    case AnalyticParameter::without_ad: return "without_ad";
    case AnalyticParameter::info_type: return "info_type";
    case AnalyticParameter::ad_reward_amount: return "ad_reward_amount";
    case AnalyticParameter::current_level: return "current_level";
    case AnalyticParameter::coin_count: return "coin_count";
    case AnalyticParameter::skin_index: return "skin_index";
    case AnalyticParameter::difficulty_level: return "difficulty_level";
    case AnalyticParameter::intent: return "intent";
    case AnalyticParameter::score: return "score";
  }
  return {};
}

}  // namespace game
