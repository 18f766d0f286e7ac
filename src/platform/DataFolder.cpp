/*
 * Finds and creates the folder for the game's files, and tells whether a given path would land on
 * one of them. Resolve takes the explicit option first and the environment second. IsOwnFile
 * compares resolved paths and names, then falls back to file identity to catch hard links.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path FromEnvironment() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An XDG path must be absolute; a relative one is to be ignored.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "veltrax";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "veltrax";
  throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

// The preference store names every file it keeps "prefs.*" (PrefStore.h).
bool IsOwnName(const std::filesystem::path& name) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "analytics.2.jsonl" matches "analytics.". The crash log must match in full.
  const std::string s = name.string();
  for (const char* prefix : {"prefs.", DataFolder::kNotificationsName, DataFolder::kAnalyticsPrefix,
                             DataFolder::kMusicPrefix, DataFolder::kImageFolder})
    if (s.rfind(prefix, 0) == 0) return true;
  return s == DataFolder::kCrashLogName;
}

}  // namespace

bool DataFolder::IsOwnFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Resolves links in the part that exists and normalises the rest, so a file not yet written can
  // be compared too.
  const fs::path target = fs::weakly_canonical(file, ec);
  if (ec) return false;
  const fs::path home = fs::weakly_canonical(folder, ec);
  if (!ec && target.parent_path() == home && IsOwnName(target.filename())) return true;
  if (!ec && (target.parent_path() == home / DataFolder::kImageFolder || target.parent_path() == home / DataFolder::kCacheFolder))
    return true;
  // A hard link elsewhere is the same file under another name.
  if (!fs::is_regular_file(target, ec)) return false;
  // Only existing files can share an identity, so the folder is scanned last, after the cheaper
  // path comparisons.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (IsOwnName(entry.path().filename()) && fs::equivalent(entry.path(), target, ec)) return true;
  return false;
}

std::filesystem::path DataFolder::Resolve(std::string_view dataDirOption) {
  std::filesystem::path folder = dataDirOption.empty() ? FromEnvironment() : std::filesystem::path(dataDirOption);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // An existing folder is no error for create_directories; the second test catches a path that
  // exists as something else.
  if (ec || !std::filesystem::is_directory(folder))
    throw std::runtime_error("cannot create the data folder " + folder.string() + ": " +
                             (ec ? ec.message() : "not a folder"));
  return folder;
}

}  // namespace platform
