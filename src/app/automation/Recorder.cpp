/*
 * Turns settings, actions, frame times and the end mark into JSON lines and appends them to one
 * open file. The caller keeps the order: Recording::Load takes the first line as the settings and
 * refuses events after the end mark.
 */
#include "app/automation/Recorder.h"

#include <cerrno>
#include <cstring>

namespace app {

Recorder::~Recorder() { Close(); }

// Clearing the pointer lets the destructor call this again after an explicit Close.
void Recorder::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool Recorder::Open(const std::string& path, std::string& error) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) error = path + ": cannot write the recording (" + std::strerror(errno) + ")";
  return file_ != nullptr;
}

void Recorder::WriteSettings(const RecordingSettings& settings) { Line(Recording::SettingsLine(settings)); }

void Recorder::Add(const Action& action) { Line(Recording::ActionLine(action)); }

void Recorder::FrameTime(int64_t frame, float dt) { Line({{"f", frame}, {"k", "dt"}, {"dt", dt}}); }

void Recorder::End(int64_t frame) { Line({{"f", frame}, {"k", "end"}}); }

void Recorder::Line(const platform::Json& line) {
  // Without an open file the writing calls do nothing, so callers need not test isOpen first.
  if (!file_) return;
  const std::string text = platform::json::WriteCompact(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

}  // namespace app
