#include "platform/journal/Journal.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/World.h"

namespace platform {
namespace {

std::FILE*& File() {
  static std::FILE* file = nullptr;
  return file;
}

}  // namespace

bool Journal::Open(const std::filesystem::path& file, std::string& error) {
  Close();
  File() = std::fopen(file.c_str(), "w");
  if (!File()) {
    error = file.string() + ": cannot write the journal (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

void Journal::Close() {
  if (File()) std::fclose(File());
  File() = nullptr;
}

bool Journal::enabled() { return File() != nullptr; }

void Journal::Write(std::string_view type, const Json& fields) {
  std::FILE* f = File();
  if (!f) return;
  Json line = Json::object();
  const engine::World* world = engine::World::Current();
  // Milliseconds are enough to read and keep the lines identical between a recorded
  // session and its replay (both sum the same frame times).
  line["t"] = world ? std::round(world->time().unscaledTime * 1000.0) / 1000.0 : 0.0;
  line["frame"] = world ? world->time().frameCount : 0;
  line["type"] = type;
  if (fields.is_object())
    for (const auto& [key, value] : fields.items()) line[key] = value;
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
}

}  // namespace platform
