/*
 * Records each analytics event twice: as a line in the developer log and as an entry in the
 * journal. The public methods turn enumeration values into names, log them, and pass the same data
 * to the Journal helper, which builds the entry.
 */
#include "game/analytics/FirebaseEventHandler.h"

#include <string>

#include "engine/Log.h"
#include "platform/journal/Journal.h"

namespace game {
namespace {

// A template, so integers and text keep their own JSON type. An event rate with coin_count 5 is
// written with params {"coin_count": 5}, a number and not a string.
template <class Value>
void Journal(std::string_view name, AnalyticParameter parameter, const Value& value) {
  // Tested first, so no JSON is built while the journal is off.
  if (!platform::Journal::enabled()) return;
  platform::Json params = platform::Json::object();
  if (parameter != AnalyticParameter::None) params[std::string(AnalyticParameterName(parameter))] = value;
  platform::Journal::Write("analytics", {{"name", name}, {"params", params}});
}

}  // namespace

void FirebaseEventHandler::FirebaseAnalyticEvent(AnalyticsEvent event, AnalyticParameter parameter, int value) {
  engine::Log::Info("analytics: {0} {1}={2}", AnalyticsEventName(event), AnalyticParameterName(parameter), value);
  Journal(AnalyticsEventName(event), parameter, value);
}

void FirebaseEventHandler::FirebaseAnalyticEvent(AnalyticsEvent event, AnalyticParameter parameter,
                                                 std::string_view value) {
  engine::Log::Info("analytics: {0} {1}={2}", AnalyticsEventName(event), AnalyticParameterName(parameter), value);
  Journal(AnalyticsEventName(event), parameter, std::string(value));
}

void FirebaseEventHandler::FirebaseAnalyticEvent(AnalyticsEvent event) {
  engine::Log::Info("analytics: {0}", AnalyticsEventName(event));
  // The 0 only fills the argument; with None the helper ignores it and writes empty params.
  Journal(AnalyticsEventName(event), AnalyticParameter::None, 0);
}

// Takes the name as given, with no check against AnalyticsEvent.
void FirebaseEventHandler::LogEvent(std::string_view eventName, AnalyticParameter parameter, int value) {
  engine::Log::Info("analytics: {0} {1}={2}", eventName, AnalyticParameterName(parameter), value);
  Journal(eventName, parameter, value);
}

}  // namespace game
