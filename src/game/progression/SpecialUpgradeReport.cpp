/*
 * Turns a special-tank upgrade into one analytics event and a task update. Event is a pure mapping
 * from tank and level, while Send supplies the equipped tank and the current level.
 */
#include "game/progression/SpecialUpgradeReport.h"

#include "game/analytics/FirebaseEventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/SessionLinks.h"

namespace game {

std::optional<AnalyticsEvent> SpecialUpgradeReport::Event(int32_t equippedTank, int32_t newLevel) {
  if (newLevel < 1 || newLevel > 3) return std::nullopt;
  const int step = newLevel - 1;
  // The sum needs each tank's three events to be consecutive in the enum: level 2 gives step 1, so
  // tiger_upgrade_2.
  if (equippedTank == 0) return static_cast<AnalyticsEvent>(static_cast<int32_t>(AnalyticsEvent::tiger_upgrade_1) + step);
  if (equippedTank == 1)
    return static_cast<AnalyticsEvent>(static_cast<int32_t>(AnalyticsEvent::granade_launcher_upgrade_1) + step);
  return std::nullopt;
}

void SpecialUpgradeReport::Send(int32_t newLevel) {
  const std::optional<AnalyticsEvent> event = Event(GameData::TankIndex(), newLevel);
  FirebaseEventHandler* fa = FirebaseEventHandler::Instance();
  if (event && fa) {
    const int level = GameManager::Instance ? GameManager::Instance->_currentLevel : 0;
    fa->FirebaseAnalyticEvent(*event, AnalyticParameter::current_level, level);
  }
  // Outside the event check, so the task is updated even when no event was sent.
  SessionLinks::Get().UpdateTask(TaskIds::UPGRADE_TIGER_TANK);
}

}  // namespace game
