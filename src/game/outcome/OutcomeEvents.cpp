/*
 * Fills in the level or star balance an event carries and passes it on. Vocabulary events are
 * dropped when there is no FirebaseEventHandler instance, while SendWithCoins goes through a
 * static call and needs none on this side.
 */
#include "game/outcome/OutcomeEvents.h"

#include "game/analytics/FirebaseEventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"

namespace game {

void OutcomeEvents::SendWithLevel(AnalyticsEvent event) {
  const int level = GameManager::Instance ? GameManager::Instance->_currentLevel : 0;
  Send(event, AnalyticParameter::current_level, level);
}

void OutcomeEvents::Send(AnalyticsEvent event, AnalyticParameter parameter, int value) {
  if (FirebaseEventHandler* fa = FirebaseEventHandler::Instance()) fa->FirebaseAnalyticEvent(event, parameter, value);
}

void OutcomeEvents::SendWithCoins(std::string_view eventName) {
  FirebaseEventHandler::LogEvent(eventName, AnalyticParameter::coin_count, GameData::Stars());
}

}  // namespace game
