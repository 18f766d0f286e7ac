#pragma once
// Writes a session recording (see Recording.h) as the session runs. Every line is
// flushed at once, so the recording of a session that crashes is kept up to the crash.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/automation/Recording.h"

namespace app {

class Recorder {
 public:
  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Creates the file; false with error set when it cannot be written.
  bool Open(const std::string& path, std::string& error);
  bool isOpen() const { return file_ != nullptr; }

  void WriteSettings(const RecordingSettings& settings);
  void Add(const Action& action);
  void FrameTime(int64_t frame, float dt);
  void End(int64_t frame);
  // Closes the file; nothing more is written.
  void Close();

 private:
  void Line(const platform::Json& line);
  std::FILE* file_ = nullptr;
};

}  // namespace app
