#include "app/automation/OutputFile.h"

#include <system_error>

#include "platform/DataFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Written in place: a device or a pipe (and anything under /dev or /proc, whatever it
// leads to: /dev/stdout may be the shell's redirection into a file). Renaming over it
// would replace the device itself.
bool WrittenInPlace(const std::string& path) {
  std::error_code ec;
  const fs::file_status s = fs::status(path, ec);
  if (fs::exists(s) && !fs::is_regular_file(s) && !fs::is_directory(s)) return true;
  const std::string absolute = fs::absolute(path, ec).lexically_normal().string();
  return absolute.rfind("/dev/", 0) == 0 || absolute.rfind("/proc/", 0) == 0;
}

}  // namespace

std::string OutputFile::Refusal(const std::vector<Named>& outputs, const fs::path& dataFolder) {
  std::vector<fs::path> seen;
  for (const Named& o : outputs) {
    if (o.path.empty()) continue;
    const std::string named = std::string(o.option) + " " + o.path + ": ";
    std::error_code ec;
    if (fs::is_directory(o.path, ec)) return named + "is a folder; name a file";
    if (platform::DataFolder::IsOwnFile(dataFolder, o.path))
      return named + "is one of the game's own files in " + dataFolder.string() + "; write it elsewhere";
    const fs::path file = fs::weakly_canonical(o.path, ec);
    for (const fs::path& other : seen)
      if (other == file && !WrittenInPlace(o.path)) return named + "is already another output of this run";
    seen.push_back(file);
  }
  return {};
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
  if (WrittenInPlace(path)) {
    target_ = writePath_ = path;
    return;
  }
  // Through a link, the file it leads to is replaced, not the link.
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(path, ec);
  target_ = ec ? path : target.string();
  writePath_ = target_ + ".partial";
}

bool OutputFile::Commit(std::string& error) {
  if (path_.empty() || writePath_ == target_) return true;
  std::error_code ec;
  fs::rename(writePath_, target_, ec);
  if (ec) error = path_ + ": cannot put the finished file in place (" + ec.message() + "); it is kept as " + writePath_;
  return !ec;
}

void OutputFile::Discard() {
  if (path_.empty() || writePath_ == target_) return;
  std::error_code ignored;
  fs::remove(writePath_, ignored);
}

}  // namespace app
