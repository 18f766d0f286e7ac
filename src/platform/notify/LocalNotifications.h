#pragma once
// Local notifications on the desktop, with the calls of the phone's notification plug-in
// (createNotificationChannel, subscribeTopic, scheduleNotification with the delay in
// milliseconds; scheduling an id again replaces the pending one).
//
// The schedule is a file in the data folder (DataFolder::kNotificationsName), written whole on every
// change, so a reminder outlives the program as it does on a phone. Due times are wall
// clock file times (WallClock: --now and replays move them). While the game runs, Update
// shows what has come due: through notify-send when desktop pop-ups are on and the tool
// is installed, else as a log line and through the in-game sink (a toast). Reminders that
// came due while the game was closed are reported when the schedule is opened; the
// newest one's intent is the launch data, as if the player had opened the game from it.
// The journal records every schedule, cancel and firing. Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScheduledNotification {
  int32_t id = 0;
  std::string title, text, intent;
  int64_t due = 0;  // file time, UTC
};

class LocalNotifications {
 public:
  // Delays beyond this (about 100 years) are held at it, so a due time always fits.
  static constexpr int64_t kMaxDelayMs = int64_t{100} * 365 * 24 * 3600 * 1000;
  // Notifications need the player's permission from this system level on.
  static constexpr int kPermissionSdkLevel = 33;

  // Loads the schedule kept in `file` and reports what is overdue. An empty path keeps
  // the schedule in memory only (tests, replays, which must not touch the data folder).
  static void Open(const std::filesystem::path& file);
  // Forgets everything: an empty schedule in memory, no channel, topics, sinks or
  // launch data, permission granted at level kPermissionSdkLevel.
  static void Reset();

  static void createNotificationChannel();
  static bool channelCreated();
  static void subscribeTopic(std::string_view topic);
  static const std::vector<std::string>& topics();
  // False (and nothing scheduled) before the channel exists.
  static bool scheduleNotification(std::string_view title, std::string_view message, std::string_view intent,
                                   int32_t id, int64_t delayMs);
  static bool cancelNotification(int32_t id);
  // Pending notifications, by id.
  static std::vector<ScheduledNotification> pending();

  // The system level and the notification permission. The desktop grants it; tests set
  // a refusing phone.
  static int sdkVersion();
  static bool permissionGranted();
  static void SetDevice(int sdkVersion, bool permissionGranted);
  // Asks the player; the answer comes later (never, on the desktop), so nothing changes.
  static void requestPermission();
  static int permissionRequests();

  // The intent text of the notification the game was opened from; empty when none.
  static const std::string& launchData();
  static void SetLaunchData(std::string data);

  using Sink = std::function<void(const ScheduledNotification&)>;
  static void SetInGameSink(Sink sink);
  static void SetDesktopPopups(bool on);
  // Shows and removes every pending notification whose due time has come.
  static void Update();
};

}  // namespace platform
