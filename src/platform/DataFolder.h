#pragma once
// Where the game keeps its files: the --data-dir option when given, else
// $XDG_DATA_HOME/veltrax, else ~/.local/share/veltrax. The folder is created.
#include <filesystem>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  // The crash reporter's file in the folder.
  static constexpr const char* kCrashLogName = "crash_reports.log";
  // The pending local notifications (LocalNotifications).
  static constexpr const char* kNotificationsName = "notifications.json";
  // The analytics record, "analytics.jsonl" and its rotated copies "analytics.N.jsonl".
  static constexpr const char* kAnalyticsPrefix = "analytics.";
  // The downloaded music tracks "Music0", "Music1" (and their ".part" while they arrive).
  static constexpr const char* kMusicPrefix = "Music";
  // The folder of the picture a share attaches.
  static constexpr const char* kImageFolder = "Image";
  // The folder of what the game can make again (the baked sprite atlas).
  static constexpr const char* kCacheFolder = "cache";

  // Throws std::runtime_error when no folder can be found or created.
  static std::filesystem::path Resolve(std::string_view dataDirOption);
  // Whether `file` is, or would replace, one of the files the game keeps in `folder`:
  // the store with everything kept beside it (its journal files, the lock, the copies
  // of damaged stores: all named "prefs.*"), the crash log, the notification schedule,
  // the analytics record, the music tracks, the share picture's and the cache's folders, by any name
  // that leads there (relative, through links).
  static bool IsOwnFile(const std::filesystem::path& folder, const std::filesystem::path& file);
};

}  // namespace platform
