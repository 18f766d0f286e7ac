#pragma once
// Analytics vocabularies: a member's name is sent as the event or parameter name. The
// members are added with the code that sends them.
#include <cstdint>
#include <string_view>

namespace game {

enum class AnalyticsEvent : int32_t {
  level_complete,
};

enum class AnalyticParameter : int32_t {
  level_name,
};

constexpr std::string_view AnalyticsEventName(AnalyticsEvent e) {
  switch (e) {
    case AnalyticsEvent::level_complete: return "level_complete";
  }
  return {};
}

constexpr std::string_view AnalyticParameterName(AnalyticParameter p) {
  switch (p) {
    case AnalyticParameter::level_name: return "level_name";
  }
  return {};
}

}  // namespace game
