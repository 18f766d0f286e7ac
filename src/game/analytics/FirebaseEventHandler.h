#pragma once
// Analytics events. Until the analytics service is wired, events are written to the
// developer log with their parameter.
#include <string_view>
#include <utility>

#include "game/analytics/AnalyticsEvent.h"
#include "game/session/Singleton.h"

namespace game {

class FirebaseEventHandler : public Singleton<FirebaseEventHandler> {
 public:
  void FirebaseAnalyticEvent(AnalyticsEvent event, AnalyticParameter parameter, int value);
  // The same with a text parameter (the upgrade popup's type name).
  void FirebaseAnalyticEvent(AnalyticsEvent event, AnalyticParameter parameter, std::string_view value);
  // An event without a parameter.
  void FirebaseAnalyticEvent(AnalyticsEvent event);
  // The same through the scene's handler, when there is one.
  template <class... Args>
  static void Send(AnalyticsEvent event, Args&&... args) {
    if (FirebaseEventHandler* fa = Instance()) fa->FirebaseAnalyticEvent(event, std::forward<Args>(args)...);
  }
  // A free-form event name ("level_complete_menu", "started_lv_3") that screens send
  // straight to the analytics service, with one integer parameter.
  static void LogEvent(std::string_view eventName, AnalyticParameter parameter, int value);
};

}  // namespace game
