#include "game/analytics/FirebaseEventHandler.h"

#include "engine/Log.h"

namespace game {

void FirebaseEventHandler::FirebaseAnalyticEvent(AnalyticsEvent event, AnalyticParameter parameter, int value) {
  engine::Log::Info("analytics: {0} {1}={2}", AnalyticsEventName(event), AnalyticParameterName(parameter), value);
}

void FirebaseEventHandler::LogEvent(std::string_view eventName, AnalyticParameter parameter, int value) {
  engine::Log::Info("analytics: {0} {1}={2}", eventName, AnalyticParameterName(parameter), value);
}

}  // namespace game
