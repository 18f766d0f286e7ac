/*
 * Collects error entries in one process-wide state guarded by a mutex. Record passes each entry to
 * the log, the in-memory list, the report file if one is set, and then the listeners.
 */
#include "engine/CrashReporter.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {
struct ReporterState {
  std::mutex mutex;
  std::string file;
  std::vector<CrashReporter::Entry> entries;
  std::vector<std::pair<int, CrashReporter::Listener>> listeners;
  int nextId = 1;
};
ReporterState& State() {
  static ReporterState s;
  return s;
}
}  // namespace

void CrashReporter::SetReportFile(std::string path) {
  std::lock_guard lock(State().mutex);
  State().file = std::move(path);
}

void CrashReporter::Record(std::string_view context, std::string_view message) {
  Log::Error("crash report [{0}]: {1}", context, message);
  Entry e{std::string(context), std::string(message)};
  std::vector<Listener> listeners;
  {
    ReporterState& s = State();
    std::lock_guard lock(s.mutex);
    // Memory keeps the first 1000 entries; later ones still reach the log, the file and the
    // listeners.
    if (s.entries.size() < 1000) s.entries.push_back(e);
    if (!s.file.empty()) {
      std::ofstream out(s.file, std::ios::app);
      auto secs = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
      out << secs << '\t' << e.context << '\t' << e.message << '\n';
    }
    // Copied so that the calls below run without the lock. A listener may then record, add or
    // remove without deadlocking on the mutex, but one removed meanwhile by another thread can
    // still get this entry.
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  for (auto& l : listeners) l(e);
}

void CrashReporter::RecordException(std::string_view context, const std::exception& e) {
  Record(context, e.what());
}

int CrashReporter::AddListener(Listener l) {
  ReporterState& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.emplace_back(s.nextId, std::move(l));
  // Ids start at 1 and are not reused, so a stale id cannot remove a newer listener.
  return s.nextId++;
}

void CrashReporter::RemoveListener(int id) {
  ReporterState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

std::vector<CrashReporter::Entry> CrashReporter::Entries() {
  std::lock_guard lock(State().mutex);
  return State().entries;
}

void CrashReporter::ClearEntries() {
  std::lock_guard lock(State().mutex);
  State().entries.clear();
}

}  // namespace engine
