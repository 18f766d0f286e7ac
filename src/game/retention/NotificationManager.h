#pragma once
// Local notifications. The native notification plug-in exists only on Android; on
// other platforms these calls are skipped (logged), as the plug-in contract says. The
// schedule and its texts are built with the retention features.
#include "game/session/Singleton.h"

namespace game {

class NotificationManager : public Singleton<NotificationManager> {
 public:
  void RequestPermission();
  void ScheduleNotification24Hours();
};

}  // namespace game
