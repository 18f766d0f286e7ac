/*
 * Writes each message to stderr if its level reaches the minimum, then passes it to the registered
 * sinks whatever its level. One mutex guards the minimum, the sink list and the id counter.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  LogLevel minimum = LogLevel::Info;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
};
// Built on first use, so code running during static initialisation can already log.
LogState& State() {
  static LogState s;
  return s;
}
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.minimum)
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    sinks.reserve(s.sinks.size());
    // Sinks are copied here and called after the lock is released, so a sink may add or remove
    // sinks without deadlocking. One removed meanwhile can still receive this message.
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  std::string text(message);
  for (auto& sink : sinks) sink(level, text);
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minimum = level;
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
