#pragma once
// Local notifications through the notification plug-in's calls (the desktop stand-in is
// platform/notify/LocalNotifications). Lives with the gameplay scene: every scene load
// makes a new one, which creates the channel, joins the push topics and reads the
// launch data again.
//
// Other features schedule their reminders with one call:
//   if (auto* n = NotificationManager::Instance()) n->ScheduleNotification(title, body, "", 11, 86400);
// Scheduling an id again replaces its pending reminder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/session/Singleton.h"

namespace game {

// What a notification's launch data is read into; nothing of it is used yet.
struct NotificationData {};

class NotificationManager : public Singleton<NotificationManager> {
 public:
  static constexpr const char* FullClassName = "com.morlan.nativeplugins.notification.Notification";
  static constexpr int32_t kReminderId = 10;
  static constexpr int32_t kTestModeReminderSeconds = 300;
  static constexpr const char* kPermissionLog = "Notification permission is not granted.";

  // Set in the scene: also join the test topic.
  bool isTest = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // `title` and `message` shown after `timeInSecond` seconds under `id`. Nothing when the
  // remote switch NotificationShouldSchedule is off. True when it was scheduled.
  bool ScheduleNotification(std::string_view title, std::string_view message, std::string_view intent, int32_t id,
                            int64_t timeInSecond);
  // The general reminder, at every start of the gameplay scene: one of the five texts.
  void ScheduleNotification24Hours();
  void RequestPermission();
  // Reads the launch data: nullopt when there is none or it is not a JSON object (it is
  // then ignored, with a log line).
  std::optional<NotificationData> NotificationIntent(std::string_view gameData);

  const std::vector<std::string>& titles() const { return _titles; }
  const std::vector<std::string>& bodies() const { return _bodys; }

 private:
  std::vector<std::string> _titles, _bodys;
  int _sdkVersion = 0;
};

}  // namespace game
