#include "platform/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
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

}  // namespace

std::filesystem::path DataFolder::Resolve(std::string_view dataDirOption) {
  std::filesystem::path folder = dataDirOption.empty() ? FromEnvironment() : std::filesystem::path(dataDirOption);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder))
    throw std::runtime_error("cannot create the data folder " + folder.string() + ": " +
                             (ec ? ec.message() : "not a folder"));
  return folder;
}

}  // namespace platform
