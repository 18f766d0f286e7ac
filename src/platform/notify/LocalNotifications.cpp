/*
 * Keeps a list of pending reminders in one process-wide state and mirrors it to a JSON file, so
 * they survive a restart. Open loads that file and takes out what came due in the meantime.
 * Scheduling and cancelling edit the list and then save it whole. Update moves due entries out,
 * saves, and shows each one as a desktop pop-up or through the log and the sink. The list stays
 * sorted by id with one entry per id. The channel must be created before anything can be
 * scheduled, and nothing here locks the state.
 */
#include "platform/notify/LocalNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/clock/FileTime.h"
#include "platform/clock/WallClock.h"
#include "platform/files/AtomicFile.h"
#include "platform/journal/Journal.h"
#include "platform/json/Json.h"

// POSIX leaves this for the program to declare. Passing it on gives the pop-up tool the game's own
// environment, including the desktop session's variables.
extern char** environ;

namespace platform {
namespace {

// A schedule file larger than this is not ours.
constexpr std::uintmax_t kMaxScheduleBytes = 1 << 20;

struct State {
  // Empty means the schedule lives in memory only; Save then returns at once.
  std::filesystem::path file;
  std::vector<ScheduledNotification> pending;  // by id
  bool channel = false;
  std::vector<std::string> topics;
  int sdk = LocalNotifications::kPermissionSdkLevel;
  bool granted = true;
  int permissionRequests = 0;
  std::string launchData;
  LocalNotifications::Sink sink;
  bool popups = false;
  // Children started for pop-ups that have not been waited for yet.
  std::vector<pid_t> popupProcesses;
};

// Built on first use, so the state is constructed whenever a caller reaches it.
State& S() {
  static State s;
  return s;
}

void JournalEntry(std::string_view action, const ScheduledNotification& n) {
  if (!Journal::enabled()) return;
  // Whole seconds left, cut towards zero: 2.5 seconds ahead is recorded as 2, and an entry past
  // its time as 0 through the clamp below.
  const int64_t seconds = (n.due - WallClock::NowFileTime()) / FileTime::kTicksPerSecond;
  Journal::Write("notification", {{"action", action},
                                  {"id", n.id},
                                  {"title", n.title},
                                  {"text", n.text},
                                  {"seconds", std::max<int64_t>(seconds, 0)}});
}

void Save() {
  State& s = S();
  if (s.file.empty()) return;
  Json list = Json::array();
  for (const ScheduledNotification& n : s.pending)
    list.push_back({{"id", n.id},
                    {"title", n.title},
                    {"text", n.text},
                    {"intent", n.intent},
                    {"due", FileTime::FormatIso8601(n.due)}});
  std::string error;
  // A failed write is only logged. The list in memory stays as it is, and the next change tries to
  // write all of it again.
  if (!AtomicFile::Write(s.file, json::WriteIndented(Json{{"notifications", list}}, 2, "\n"), error))
    engine::Log::Warning("notifications: {0}", error);
}

std::vector<ScheduledNotification> Load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  // On an error file_size returns the largest uintmax_t, so a size that cannot be read ends here
  // too.
  if (std::filesystem::file_size(file, ec) > kMaxScheduleBytes) {
    engine::Log::Warning("notifications: {0} is too large to be a schedule; starting empty", file.string());
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScheduledNotification> out;
  // One bad row drops the whole schedule, including the rows already read.
  try {
    const Json doc = json::Parse(text.str());
    for (const Json& row : json::ReadList(doc.at("notifications"), [](const Json& r) { return r; })) {
      ScheduledNotification n;
      n.id = json::Required<int32_t>(row, "id");
      n.title = json::Required<std::string>(row, "title");
      n.text = json::Required<std::string>(row, "text");
      n.intent = json::Optional<std::string>(row, "intent", "");
      auto due = FileTime::ParseIso8601(json::Required<std::string>(row, "due"));
      if (!due) throw JsonError("a due time is not a time with its zone");
      n.due = due->ticks;
      // The last row with an id wins: ids 4, 7, 4 leave the 7 and the second 4.
      std::erase_if(out, [&](const ScheduledNotification& o) { return o.id == n.id; });
      out.push_back(std::move(n));
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("notifications: {0} is unreadable ({1}); starting empty", file.string(), e.what());
    return {};
  }
  // scheduleNotification finds its insertion point by binary search, which needs this order
  // whatever order the file had.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  return out;
}

std::string FindOnPath(const char* tool) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    const std::string candidate = dir + "/" + tool;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// The desktop's own notification: the texts are arguments, never a shell line.
bool DesktopPopup(const ScheduledNotification& n) {
  // Searched once per process; a tool installed or a PATH changed later is not noticed.
  static const std::string tool = FindOnPath("notify-send");
  if (tool.empty()) return false;
  std::string app = "--app-name=Veltrax";
  // The "--" ends the options, so a title such as "-50% today" is taken as text. The pointers
  // borrow from n and the locals, which outlive the spawn call, and the list must end with a null.
  std::vector<char*> argv = {const_cast<char*>(tool.c_str()), app.data(), const_cast<char*>("--"),
                             const_cast<char*>(n.title.c_str()), const_cast<char*>(n.text.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  S().popupProcesses.push_back(pid);
  return true;
}

void ReapPopups() {
  // With WNOHANG waitpid does not block the frame. It gives 0 while the child runs, its pid once
  // it has exited and -1 on an error, so only running children stay listed.
  std::erase_if(S().popupProcesses, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void Show(const ScheduledNotification& n) {
  JournalEntry("fired", n);
  State& s = S();
  // A pop-up that started replaces both the log line and the sink; when the tool is absent or
  // cannot be started, both are used.
  if (s.popups && DesktopPopup(n)) return;
  engine::Log::Info("notification {0}: {1} - {2}", n.id, n.title, n.text);
  if (s.sink) s.sink(n);
}

}  // namespace

void LocalNotifications::Open(const std::filesystem::path& file) {
  State& s = S();
  s.file = file;
  s.pending = file.empty() ? std::vector<ScheduledNotification>{} : Load(file);
  const int64_t now = WallClock::NowFileTime();
  std::vector<ScheduledNotification> overdue;
  std::erase_if(s.pending, [&](const ScheduledNotification& n) {
    if (n.due > now) return false;
    overdue.push_back(n);
    return true;
  });
  if (overdue.empty()) return;
  // Oldest first, so the last intent assigned in the loop is the newest one that is not empty:
  // dues 10, 20, 30 with intents "a", "b", "" leave "b".
  std::sort(overdue.begin(), overdue.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
  for (const ScheduledNotification& n : overdue) {
    engine::Log::Info("notification {0} came due at {1} while the game was closed: {2}", n.id,
                      FileTime::FormatIso8601(n.due), n.title);
    JournalEntry("overdue", n);
    if (!n.intent.empty()) s.launchData = n.intent;
  }
  Save();
}

void LocalNotifications::Reset() {
  ReapPopups();
  // Pop-up children still running outlive the reset. Without their pids no later ReapPopups could
  // collect them, and they would stay as zombies.
  std::vector<pid_t> keep = std::move(S().popupProcesses);
  S() = State{};
  S().popupProcesses = std::move(keep);
}

void LocalNotifications::createNotificationChannel() { S().channel = true; }

bool LocalNotifications::channelCreated() { return S().channel; }

void LocalNotifications::subscribeTopic(std::string_view topic) {
  std::vector<std::string>& topics = S().topics;
  if (std::find(topics.begin(), topics.end(), topic) == topics.end()) topics.emplace_back(topic);
}

const std::vector<std::string>& LocalNotifications::topics() { return S().topics; }

bool LocalNotifications::scheduleNotification(std::string_view title, std::string_view message,
                                              std::string_view intent, int32_t id, int64_t delayMs) {
  State& s = S();
  if (!s.channel) {
    engine::Log::Warning("notifications: no channel yet; notification {0} not scheduled", id);
    return false;
  }
  // Removes a pending entry with this id, so the insertion below cannot create a second one. A
  // replacement is therefore journalled as a cancel followed by a schedule.
  cancelNotification(id);
  ScheduledNotification n;
  n.id = id;
  n.title = title;
  n.text = message;
  n.intent = intent;
  const int64_t delay = std::clamp<int64_t>(delayMs, 0, kMaxDelayMs);
  // The division gives ticks per millisecond. A negative delay was clamped to 0, which makes the
  // entry due at the next Update.
  n.due = WallClock::NowFileTime() + delay * (FileTime::kTicksPerSecond / 1000);
  JournalEntry("scheduled", n);
  // The first entry whose id is not smaller; inserting there keeps the list sorted. The journal
  // entry comes earlier because n is moved from here.
  auto at = std::lower_bound(s.pending.begin(), s.pending.end(), id, [](const auto& p, int32_t v) { return p.id < v; });
  s.pending.insert(at, std::move(n));
  Save();
  return true;
}

bool LocalNotifications::cancelNotification(int32_t id) {
  State& s = S();
  auto it = std::find_if(s.pending.begin(), s.pending.end(), [id](const auto& n) { return n.id == id; });
  if (it == s.pending.end()) return false;
  // Must come before the erase, which invalidates the iterator.
  JournalEntry("cancelled", *it);
  s.pending.erase(it);
  Save();
  return true;
}

std::vector<ScheduledNotification> LocalNotifications::pending() { return S().pending; }

int LocalNotifications::sdkVersion() { return S().sdk; }

bool LocalNotifications::permissionGranted() { return S().granted; }

void LocalNotifications::SetDevice(int sdkVersion, bool permissionGranted) {
  S().sdk = sdkVersion;
  S().granted = permissionGranted;
}

void LocalNotifications::requestPermission() { ++S().permissionRequests; }

int LocalNotifications::permissionRequests() { return S().permissionRequests; }

const std::string& LocalNotifications::launchData() { return S().launchData; }

void LocalNotifications::SetLaunchData(std::string data) { S().launchData = std::move(data); }

void LocalNotifications::SetInGameSink(Sink sink) { S().sink = std::move(sink); }

void LocalNotifications::SetDesktopPopups(bool on) { S().popups = on; }

void LocalNotifications::Update() {
  State& s = S();
  if (!s.popupProcesses.empty()) ReapPopups();
  if (s.pending.empty()) return;
  const int64_t now = WallClock::NowFileTime();
  // Taken out first: what a shown notification leads to may schedule again.
  std::vector<ScheduledNotification> due;
  std::erase_if(s.pending, [&](ScheduledNotification& n) {
    if (n.due > now) return false;
    due.push_back(std::move(n));
    return true;
  });
  if (due.empty()) return;
  // Saved before showing, so a reminder that is being shown is already gone from the file and
  // would not be reported again at the next start.
  Save();
  // Shown in id order, not by due time, because the list is sorted by id.
  for (const ScheduledNotification& n : due) Show(n);
}

}  // namespace platform
