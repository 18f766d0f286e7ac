#pragma once
// Analytics events. Until the analytics service is wired, events are written to the
// developer log with their parameter.
#include "game/analytics/AnalyticsEvent.h"
#include "game/session/Singleton.h"

namespace game {

class FirebaseEventHandler : public Singleton<FirebaseEventHandler> {
 public:
  void FirebaseAnalyticEvent(AnalyticsEvent event, AnalyticParameter parameter, int value);
};

}  // namespace game
