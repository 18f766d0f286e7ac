#include "game/retention/NotificationManager.h"

#include "engine/Log.h"

namespace game {

void NotificationManager::RequestPermission() { engine::Log::Info("notifications: no native plug-in, permission skipped"); }

void NotificationManager::ScheduleNotification24Hours() {
  engine::Log::Info("notifications: no native plug-in, daily reminder skipped");
}

}  // namespace game
