#pragma once
// The analytics calls of the level-outcome screens, in one place: the vocabulary events
// through FirebaseEventHandler, the free-form ones with the star balance.
#include <string_view>

#include "game/analytics/AnalyticsEvent.h"

namespace game {

class OutcomeEvents {
 public:
  // `event` with "current_level" = the session's level (0 without a session).
  static void SendWithLevel(AnalyticsEvent event);
  static void Send(AnalyticsEvent event, AnalyticParameter parameter, int value);
  // A free-form event with "coin_count" = the star balance.
  static void SendWithCoins(std::string_view eventName);
};

}  // namespace game
