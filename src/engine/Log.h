#pragma once
// Developer log with levels and numbered placeholders. Lines go to stderr (at or above
// the minimum level) and to every registered sink (the journal, tests).
#include <functional>
#include <string>
#include <string_view>

#include "engine/Format.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view message);
  template <class... A>
  static void Debug(std::string_view p, const A&... a) { Write(LogLevel::Debug, Format(p, a...)); }
  template <class... A>
  static void Info(std::string_view p, const A&... a) { Write(LogLevel::Info, Format(p, a...)); }
  template <class... A>
  static void Warning(std::string_view p, const A&... a) { Write(LogLevel::Warning, Format(p, a...)); }
  template <class... A>
  static void Error(std::string_view p, const A&... a) { Write(LogLevel::Error, Format(p, a...)); }

  static void SetMinimumLevel(LogLevel level);  // for stderr only; sinks get everything
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace engine
