/*
 * Loads a file into memory in 64 KB pieces, or returns an error naming the path and the kind of
 * input. The path is checked before it is opened, since opening a pipe could block.
 */
#include "app/automation/InputFile.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace app {

InputFile::Read InputFile::Load(const std::string& path, int limitMegabytes, const char* what) {
  Read r;
  // Widened to size_t before multiplying, so the byte count is not computed in int.
  const size_t limit = static_cast<size_t>(limitMegabytes) * 1024 * 1024;
  auto fail = [&](const std::string& why) {
    r.text.clear();
    r.error = path + ": cannot read the " + what + why;
    return r;
  };
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return fail("");
  if (!std::filesystem::is_regular_file(status)) return fail(" (not a regular file)");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("");
  // Read in pieces rather than trusting the size: the file may grow while it is read.
  std::array<char, 64 * 1024> piece;
  // The last piece is usually short: read() fails, yet gcount() still counts its bytes. A file of
  // 100,000 bytes arrives as 65,536, then 34,464 with a failed read, then 0, which ends the loop.
  while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
    r.text.append(piece.data(), static_cast<size_t>(in.gcount()));
    if (r.text.size() > limit) return fail(" (larger than " + std::to_string(limitMegabytes) + " MB)");
  }
  if (in.bad()) return fail("");
  return r;
}

}  // namespace app
