/*
 * Fills a part file beside the target, then renames it over the target; when writing or renaming
 * fails, the part file is removed and the error text set.
 */
#include "platform/files/AtomicFile.h"

#include <fstream>

namespace platform {

std::filesystem::path AtomicFile::PartPath(const std::filesystem::path& target) {
  std::filesystem::path part = target;
  // += adds to the file name without a separator: "save.dat" becomes "save.dat.part", in the same
  // folder.
  part += ".part";
  return part;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
  std::error_code ec;
  // The error is not read here: a folder that could not be made shows up as a failed open below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::filesystem::path part = PartPath(target);
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // A failed open, write or flush leaves the stream in a failed state, so one test covers all
    // three.
    if (!out) {
      out.close();
      Discard(target);
      error = "could not write " + part.string();
      return false;
    }
  }
  return Commit(target, error);
}

bool AtomicFile::Commit(const std::filesystem::path& target, std::string& error) {
  std::error_code ec;
  std::filesystem::rename(PartPath(target), target, ec);
  if (!ec) return true;
  error = "could not put " + target.string() + " in place: " + ec.message();
  Discard(target);
  return false;
}

void AtomicFile::Discard(const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::remove(PartPath(target), ec);
}

}  // namespace platform
