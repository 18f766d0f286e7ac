/*
 * Passes reminders, push topics and the permission request on to LocalNotifications. Awake does
 * the setup in one go: texts, SDK level, channel, topics, the in-game toast and the launch data.
 * ScheduleNotification checks the remote switch and converts the delay;
 * ScheduleNotification24Hours draws a text and goes through it. Update has to keep running, as it
 * drives LocalNotifications.
 */
#include "game/retention/NotificationManager.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/session/RcPrefData.h"
#include "game/session/Utils.h"
#include "platform/json/Json.h"
#include "platform/notify/LocalNotifications.h"

namespace game {
namespace {

using platform::LocalNotifications;

constexpr float kToastSeconds = 3;

}  // namespace

void NotificationManager::Awake() {
  Singleton::Awake();
  // A title and the body at the same index are shown together, and the index is drawn from the
  // number of titles, so both lists need the same length.
  _titles = {"Lead your squad to victory! 🚀", "Steel, Strategy, and sheer fireworks! 💥", "It's time to shine!🌟",
             "In the veltrax game unleash fireworks! 💥", "Get ready for adrenaline-charged tank battles!🌌"};
  _bodys = {"Unleash the battlefield with the Veltrax game!🛡", "Immerse yourself in the action of Veltrax!🔥",
            "Roar the engines & dive into the veltrax.", "Emerge victorious on the war-torn battlefield!🛡",
            "Engage in epic armored warfare like never before. 🏆"};
  _sdkVersion = LocalNotifications::sdkVersion();
  LocalNotifications::createNotificationChannel();
  LocalNotifications::subscribeTopic("ALL");
  if (isTest) LocalNotifications::subscribeTopic("Test_Topic");
  LocalNotifications::SetInGameSink([](const platform::ScheduledNotification& n) {
    Utils::ShowToast(n.title + " " + n.text, kToastSeconds);
  });
  NotificationIntent(LocalNotifications::launchData());
}

void NotificationManager::Update() { LocalNotifications::Update(); }

void NotificationManager::OnDestroy() {
  // When another manager has become the instance, the sink is left alone, so a late OnDestroy does
  // not remove the one that manager set in its Awake.
  if (instance.get() == this) LocalNotifications::SetInGameSink({});
}

bool NotificationManager::ScheduleNotification(std::string_view title, std::string_view message,
                                               std::string_view intent, int32_t id, int64_t timeInSecond) {
  if (!RcPrefData::NotificationShouldSchedule()) return false;
  // Seconds to milliseconds in 64 bits: a month of seconds overflows 32-bit milliseconds.
  return LocalNotifications::scheduleNotification(title, message, intent, id, timeInSecond * 1000);
}

void NotificationManager::ScheduleNotification24Hours() {
  if (!RcPrefData::NotificationShouldSchedule()) return;
  const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_titles.size())));
  const int64_t seconds = AdsManager::testMode ? kTestModeReminderSeconds : RcPrefData::NotificationScheduleTime();
  // The event is sent just for a reminder that was really scheduled, hence the return on false.
  if (!ScheduleNotification(_titles[i], _bodys[i], "", kReminderId, seconds)) return;
  FirebaseEventHandler::Send(AnalyticsEvent::NotificationOfflineSend);
}

void NotificationManager::RequestPermission() {
  if (_sdkVersion < LocalNotifications::kPermissionSdkLevel || LocalNotifications::permissionGranted()) return;
  LocalNotifications::requestPermission();
  // Logged straight after the request, without reading an answer to it.
  engine::Log::Info(kPermissionLog);
}

std::optional<NotificationData> NotificationManager::NotificationIntent(std::string_view gameData) {
  if (gameData.empty()) return std::nullopt;
  try {
    // Text such as [1] parses but is not an object; the throw sends it down the same path as
    // unreadable text, to a warning and nullopt.
    if (!platform::json::Parse(gameData).is_object()) throw platform::JsonError("not an object");
    return NotificationData{};
  } catch (const std::exception& e) {
    engine::Log::Warning("notification launch data ignored: {0}", e.what());
  }
  return std::nullopt;
}

}  // namespace game
