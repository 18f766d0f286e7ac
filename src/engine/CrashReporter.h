#pragma once
// Records handled exceptions and faults with their context: each entry goes to the log
// (as an error) and, once a data folder is set, is appended to "crash_reports.log"
// there. Listeners (the journal) see every entry.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CrashReporter {
 public:
  struct Entry {
    std::string context;
    std::string message;
  };
  using Listener = std::function<void(const Entry&)>;

  static void SetReportFile(std::string path);
  static void Record(std::string_view context, std::string_view message);
  static void RecordException(std::string_view context, const std::exception& e);
  static int AddListener(Listener l);
  static void RemoveListener(int id);
  // Entries recorded since start (tests and the journal read these).
  static std::vector<Entry> Entries();
  static void ClearEntries();
};

}  // namespace engine
